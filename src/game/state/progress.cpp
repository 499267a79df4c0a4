/*
 * Mirrors the player's saved state between the preference store and the fields of one object. A
 * single table of names, members and keys drives loading, storing and description, so a newly kept
 * field needs a row there. The constructor loads the rows over the members' defaults and then
 * repairs lengths and ranges, which the lookups by hero, spell and weapon rely on. Later changes
 * are made on the fields directly and reach the store through Store, StoreAll or a method that
 * calls them.
 */
#include "game/state/progress.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/app.h"
#include "engine/data/description.h"
#include "engine/device/preferences.h"
#include "game/foundation/uni_scrs.h"

namespace holdout {
namespace {

using List = std::vector<int> Progress::*;

/// The lengths under which the lists are stored, with room for what is added later.
constexpr std::pair<List, std::size_t> kListLengths[] = {
    {&Progress::WeaponSlots, kWeaponSlotCount},
    {&Progress::IsWeapBuyed, 50},
    {&Progress::WeapUpgrDamage, 50},
    {&Progress::WeapUpgrClip, 50},
    {&Progress::WeapUpgrTime, 50},
    {&Progress::IsCardBuyed, 50},
    {&Progress::IsHeadBuyed, 100},
    {&Progress::IsPetBuyed, 100},
    {&Progress::SpellsUpgr, 50},
    {&Progress::SelectedSpells, 100},
};

/// Always owned, one for each slot.
constexpr Weapon kFirstLoadout[kWeaponSlotCount] = {Weapon::Pistol,  Weapon::MachinePistol,   Weapon::ShortShotgun,
                                                    Weapon::Carbine, Weapon::LightMachineGun, Weapon::GrenadeLauncher};

constexpr int kEmptySlot = static_cast<int>(Spell::None);

// Takes enums as well as integers, since the index is cast to int first. A negative number fails
// too, so whatever passes can serve as an index into a table of `count` entries.
template <class Index>
bool IsBelow(Index index, int count) {
    return static_cast<int>(index) >= 0 && static_cast<int>(index) < count;
}

// With a highest of 4, a stored 7 becomes 4 and a stored -2 becomes 0.
void ClampAll(std::vector<int>& levels, int highest) {
    for (int& level : levels) level = std::clamp(level, 0, highest);
}

// A field keeps the value that it has when its key is absent.
void Load(const Preferences& store, std::string_view key, bool& value) {
    value = UniScrs::PlayerPrefsBoolGet(store, key, value);
}
void Load(const Preferences& store, std::string_view key, float& value) { value = store.GetFloat(key, value); }
void Load(const Preferences& store, std::string_view key, std::string& value) { value = store.GetString(key, value); }
void Load(const Preferences& store, std::string_view key, std::vector<int>& value) {
    value = UniScrs::PlayerPrefsIntArrayGet(store, key, 0);
}
// Serves int and the enums. The cast checks no range, so an enum may hold a number that names
// nothing until Repair has run.
template <class Number>
void Load(const Preferences& store, std::string_view key, Number& value) {
    value = static_cast<Number>(store.GetInt(key, static_cast<int>(value)));
}

void Put(Preferences& store, std::string_view key, float value) { store.SetFloat(key, value); }
void Put(Preferences& store, std::string_view key, const std::string& value) { store.SetString(key, value); }
void Put(Preferences& store, std::string_view key, const std::vector<int>& value) {
    // The list {1, 0, 3} is stored as "1|0|3".
    store.SetString(key, fmt::to_string(fmt::join(value, "|")));
}
// Takes int, bool and the enums, because the plain overloads win for the other types. A bool is
// written as the integer 1 or 0.
template <class Number>
void Put(Preferences& store, std::string_view key, Number value) {
    store.SetInt(key, static_cast<int>(value));
}

}  // namespace

// The key defaults to the name, so a row gives a third value only where the two differ. `name` has
// to stay declared before `key`, which is initialised from it.
struct Progress::StoredField {
    std::string_view name;
    Member member;
    std::string_view key = name;
};

std::span<const Progress::StoredField> Progress::StoredFields() {
    // Describe uses the names and the store uses the keys. After a change of key, what was saved
    // under the old one is no longer found and the field loads its default.
    static constexpr StoredField kFields[] = {
        {"Almazes", &Progress::Almazes},
        {"NickName", &Progress::NickName},
        {"SelectedHeroIdx", &Progress::SelectedHeroIdx},
        {"HeadIndex", &Progress::HeadIndex},
        {"PetIndex", &Progress::PetIndex},
        {"WeaponSlots", &Progress::WeaponSlots},
        {"IsWeapBuyed", &Progress::IsWeapBuyed},
        {"WeapUpgrDamage", &Progress::WeapUpgrDamage},
        {"WeapUpgrClip", &Progress::WeapUpgrClip},
        {"WeapUpgrTime", &Progress::WeapUpgrTime},
        {"IsCardBuyed", &Progress::IsCardBuyed},
        {"IsHeadBuyed", &Progress::IsHeadBuyed},
        {"IsPetBuyed", &Progress::IsPetBuyed},
        {"SpellsUpgr", &Progress::SpellsUpgr},
        {"SelectedSpells", &Progress::SelectedSpells},
        {"IsSpell3Unlocked", &Progress::IsSpell3Unlocked},
        {"IsWitchUnlocked", &Progress::IsWitchUnlocked},
        {"IsSound", &Progress::IsSound},
        {"IsMusic", &Progress::IsMusic},
        {"IsAutoShoot", &Progress::IsAutoShoot},
        {"IsTelegaUsed", &Progress::IsTelegaUsed},
        {"IsQORUsed", &Progress::IsQORUsed},
        {"IsNewSpellSystem", &Progress::IsNewSpellSystem},
        {"IsNewSpellSystemIos", &Progress::IsNewSpellSystemIos},
        {"RunCounts", &Progress::RunCounts},
        {"LostAlmazes", &Progress::LostAlmazes},
        {"HasCloudDataBeenChecked", &Progress::HasCloudDataBeenChecked, "HasCloudDataBeenChecked_v2"},
        {"timePlayedInSeconds", &Progress::timePlayedInSeconds, "TimePlayedInSeconds"},
    };
    return kFields;
}

Progress::Progress(App& app) : preferences_(app.Get<Preferences>()) {
    constexpr int kNicknameNumbers = 9999;
    // Set before loading, so that a stored name replaces it. A draw of 42 gives "Player0042".
    NickName = fmt::format("Player{:04}", app.Get<Random>().Range(0, kNicknameNumbers));
    for (const StoredField& field : StoredFields()) {
        // The visit picks the overload of Load that fits the member's type.
        std::visit([&](auto member) { Load(preferences_, field.key, this->*member); }, field.member);
    }
    // Has to follow the whole loop: RepairSpells decides by the loaded flags whether to overwrite
    // the loaded spell slots.
    Repair();
}

// Writes all rows first and saves once at the end.
void Progress::StoreAll() {
    for (const StoredField& field : StoredFields()) Write(field.member);
    Save();
}

bool Progress::ClaimGift(bool Progress::*claimed) {
    constexpr int kGift = 100;
    // Tests and sets the flag in one step: the first call finds false and goes on to pay, a second
    // finds true and pays nothing.
    if (std::exchange(this->*claimed, true)) return false;
    Almazes = SaturatingAdd(Almazes, kGift);
    // Balance and flag share one save, so that the gift and the record of it are kept together.
    // `claimed` must have a row in StoredFields, or Write fails.
    Store(&Progress::Almazes, claimed);
    return true;
}

void Progress::AddAlmazes(int amount) {
    Almazes = SaturatingAdd(Almazes, amount);
    Store(&Progress::Almazes);
}

void Progress::Repair() {
    NickName = UniScrs::TruncateNickname(NickName);
    if (!IsBelow(SelectedHeroIdx, kHeroKindCount)) SelectedHeroIdx = HeroKind::Soldier;
    if (!IsBelow(HeadIndex, kHeadCount)) HeadIndex = Head::None;
    if (!IsBelow(PetIndex, kPetCount)) PetIndex = Pet::None;
    // The test for a finite number is needed for NaN, which would pass the comparison with 0.
    if (!std::isfinite(timePlayedInSeconds) || timePlayedInSeconds < 0) timePlayedInSeconds = 0;
    // Grows short lists with zeros and never cuts: 7 entries become 50, while 60 stay 60. It must
    // precede the two calls below, which index into these lists.
    for (const auto& [list, length] : kListLengths) (this->*list).resize(std::max((this->*list).size(), length));
    RepairLoadout();
    RepairSpells();
}

void Progress::RepairLoadout() {
    // Cuts a list that is too long, which the resizing in Repair leaves as it is.
    WeaponSlots.resize(kWeaponSlotCount);
    // The pistol belongs in the first slot, so in any other it means that nothing was stored.
    constexpr int kPistol = static_cast<int>(Weapon::Pistol);
    // The pistol in slot 1 marks the whole loadout as unset, and every slot is replaced. In a
    // later slot it costs just that slot its weapon.
    const bool is_unset = WeaponSlots[1] == kPistol;
    for (int slot = 0; slot < kWeaponSlotCount; ++slot) {
        const int first = static_cast<int>(kFirstLoadout[slot]);
        // Marked as owned whatever the slot holds, so the weapon that a slot falls back to is
        // owned.
        IsWeapBuyed[first] = 1;
        // Slot 0 needs no exception: a pistol there is replaced by the first weapon of the
        // loadout, which is the pistol.
        if (is_unset || WeaponSlots[slot] == kPistol || !IsBelow(WeaponSlots[slot], kWeaponCount))
            WeaponSlots[slot] = first;
    }
    for (auto* levels : {&WeapUpgrDamage, &WeapUpgrClip, &WeapUpgrTime}) ClampAll(*levels, kMaxWeaponUpgrade);
}

void Progress::RepairSpells() {
    ClampAll(SpellsUpgr, kMaxSpellLevel);
    // The first spell of a hero stands at a multiple of kSpellsPerHero. Raising it to at least 1
    // makes it owned, and a higher level stays.
    for (std::size_t first = 0; first < SpellsUpgr.size(); first += kSpellsPerHero) {
        SpellsUpgr[first] = std::max(SpellsUpgr[first], 1);
    }
    // Comes after the levels are raised, because GiveFirstSpells stores SpellsUpgr as well.
    if (IsNewSpellSystem || IsNewSpellSystemIos) GiveFirstSpells();
    // An empty slot fails the test too and is replaced by the same value.
    std::ranges::replace_if(
        SelectedSpells, [](int spell) { return !IsBelow(spell, kSpellCount); }, kEmptySlot);
}

void Progress::GiveFirstSpells() {
    // Both flags are cleared, since either one left set would reset the player's choice at the
    // next load.
    IsNewSpellSystem = IsNewSpellSystemIos = false;
    std::ranges::fill(SelectedSpells, kEmptySlot);
    for (int hero = 0; hero < kHeroKindCount; ++hero) {
        // Hero 2 starts at 2 * 5 = 10, and the four places after it stay empty. The list must
        // already have five places for every hero, which Repair sees to.
        const int first_slot = hero * kSpellPlacesPerHero;
        SelectedSpells[first_slot] = static_cast<int>(FirstSpellOf(static_cast<HeroKind>(hero)));
    }
    // The flags go into the same save as the slots: cleared flags without the slots would keep the
    // next load from giving the spells.
    Store(&Progress::IsNewSpellSystem, &Progress::IsNewSpellSystemIos, &Progress::SelectedSpells,
          &Progress::SpellsUpgr);
}

// The test comes before the index, so a spell outside the trees never reaches the list.
int Progress::SpellLevel(Spell spell) const { return IsTreeSpell(spell) ? SpellsUpgr[static_cast<int>(spell)] : 0; }

Spell Progress::SpellInSlot(HeroKind hero, int slot) const {
    // Slot 2 of hero 1 is at 1 * 5 + 2 = 7. `at` throws outside the list, but slot 5 of hero 0
    // would quietly read the first place of hero 1, so `slot` has to be 0 to 4.
    const int place = static_cast<int>(hero) * kSpellPlacesPerHero + slot;
    return static_cast<Spell>(SelectedSpells.at(place));
}

// Finds the row by its member pointer and changes the store without saving, which is left to the
// caller. A field without a row, such as ReferralCount, ends in Fail.
void Progress::Write(Member member) {
    const auto field = std::ranges::find(StoredFields(), member, &StoredField::member);
    if (field == StoredFields().end()) Fail("this field of the progress is not kept in the preference store");
    std::visit([&](auto typed) { Put(preferences_, field->key, this->*typed); }, member);
}

void Progress::Save() { preferences_.Save(); }

void Progress::Describe(Description<Progress>& d) {
    for (const StoredField& field : StoredFields()) {
        std::visit([&](auto member) { d.Field(field.name, member); }, field.member);
    }
    // These two have no row in the table, so they are described but not stored.
    d.Field("ReferralCount", &Progress::ReferralCount);
    d.Field("timePlayedCounter", &Progress::timePlayedCounter);
}

}  // namespace holdout
