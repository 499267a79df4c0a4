/*
 * Runs the weapon shop around one piece of state, SelectedWeapon. Choosing a slot rebuilds the
 * list and selects the weapon equipped there; choosing, buying or upgrading then ends in Refresh,
 * which redraws the rows, the description, the model and the prices. The three upgrades share one
 * code path, driven by a table that names each one's block, levels, base price and text. Purchases
 * are built afresh from the selection whenever they are needed, for drawing a price as well as for
 * paying it.
 */
#include "game/ui/menus/menu_weapons_scr.h"

#include "engine/core/number_pattern.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/state/texts.h"
#include "game/ui/menus/weapon_displays.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/weapons/weapon_tables.h"

namespace holdout {
namespace {

/// The children of a track's block.
enum BlockPart { kValue, kUpgradeButton, kPrice, kMaximumMark, kNumeral };

std::string DamageText(const WeaponTables& tables, int weapon) {
    return fmt::format("<color=red>{}</color> <sprite=10>", FormatNumber(tables.WeapDamage.at(weapon), "0.#"));
}

std::string ClipText(const WeaponTables& tables, int weapon) {
    return fmt::format("<color=orange>{}</color> <sprite=9>", tables.WeapClip.at(weapon));
}

std::string ReloadText(const WeaponTables& tables, int weapon) {
    // The table counts frames, so a reload of one and a half times kFramesPerSecond reads 1.5.
    const float seconds = static_cast<float>(tables.WeapTime.at(weapon)) / kFramesPerSecond;
    return fmt::format("<color=blue>{}</color> <sprite=8>", FormatNumber(seconds, "0.#"));
}

/// Weakest first, as they would be with every upgrade.
std::vector<int> WeaponsOfSlot(const WeaponTables& tables, int slot) {
    std::vector<int> weapons;
    for (int weapon = 0; weapon < tables.Count(); ++weapon) {
        if (tables.Prototype(weapon).ShopSlotIndex == slot) weapons.push_back(weapon);
    }
    // The sort is stable, so weapons of equal strength stay in index order and the list looks the
    // same at each opening.
    std::ranges::stable_sort(weapons, {}, [&](int weapon) { return tables.WeaponsSimpleDps.at(weapon); });
    return weapons;
}

}  // namespace

/// One of the three things that can be upgraded.
struct MenuWeaponsScr::Track {
    // Index into shown_levels_, from 0. The buttons pass one more than this to UpgradeWeap.
    size_t number;
    Handle<Object> MenuWeaponsScr::*block;
    // The list in the progress that holds this track's level for each weapon, indexed by weapon.
    ProgressList levels;
    int WeaponScr::*base_price;
    std::string (*value)(const WeaponTables&, int weapon);
};

std::span<const MenuWeaponsScr::Track> MenuWeaponsScr::Tracks() {
    static constexpr std::array<Track, 3> kTracks{{
        {0, &MenuWeaponsScr::DescrDamageObj, &Progress::WeapUpgrDamage, &WeaponScr::Upgr1AlmzCost, DamageText},
        {1, &MenuWeaponsScr::DescrClipObj, &Progress::WeapUpgrClip, &WeaponScr::Upgr2AlmzCost, ClipText},
        {2, &MenuWeaponsScr::DescrTimeObj, &Progress::WeapUpgrTime, &WeaponScr::Upgr3AlmzCost, ReloadText},
    }};
    return kTracks;
}

void MenuWeaponsScr::Describe(Description<MenuWeaponsScr>& d) {
    d.Base<MenuPanel>();
    d.Field("SlotsObjs", &MenuWeaponsScr::SlotsObjs);
    d.Field("WeaponItemObj", &MenuWeaponsScr::WeaponItemObj);
    d.Field("Content", &MenuWeaponsScr::Content);
    d.Field("DescrTitle", &MenuWeaponsScr::DescrTitle);
    d.Field("DescrDamageObj", &MenuWeaponsScr::DescrDamageObj);
    d.Field("DescrClipObj", &MenuWeaponsScr::DescrClipObj);
    d.Field("DescrTimeObj", &MenuWeaponsScr::DescrTimeObj);
    d.Field("WeaponBuyBtTr", &MenuWeaponsScr::WeaponBuyBtTr);
    d.Field("AlmazeValueTr", &MenuWeaponsScr::AlmazeValueTr);
    d.Field("Showcase", &MenuWeaponsScr::Showcase);
    d.Field("WeaponsModelsList", &MenuWeaponsScr::WeaponsModelsList);
    d.Field("SelectedWeapon", &MenuWeaponsScr::SelectedWeapon);
    d.Method("SelectSlot", &MenuWeaponsScr::SelectSlot);
    d.Method("UpgradeWeap", &MenuWeaponsScr::UpgradeWeap);
    d.Method("BuyWeapon", &MenuWeaponsScr::BuyWeapon);
}

// Each opening starts at slot 0 and its equipped weapon, whatever was on view before.
void MenuWeaponsScr::OnEnable() {
    Showcase->SetActive(true);
    SelectSlot(0);
}

void MenuWeaponsScr::OnDisable() {
    // Disabling can also be part of the panel's destruction, when the showcase may already be
    // gone, so both are checked before it is touched.
    if (Showcase && !IsDestroyed()) Showcase->SetActive(false);
}

void MenuWeaponsScr::Update() {
    constexpr float kDegreesPerFrame = 2;
    // Refresh leaves only this child visible, so no other model needs turning. A full turn takes
    // 180 frames.
    WeaponsModelsList->Child(SelectedWeapon).Rotate({0, kDegreesPerFrame, 0});
}

void MenuWeaponsScr::SelectSlot(int slot) {
    const int equipped = Get<Progress>().WeaponSlots.at(slot);
    for (int each = 0; each < kWeaponSlotCount; ++each) Highlight(*SlotsObjs.at(each), each == slot);
    // The rows have to be rebuilt before the selection below, because its Refresh calls Show on
    // whatever rows Content holds.
    Content->DestroyChildren();
    for (const int weapon : WeaponsOfSlot(Get<WeaponTables>(), slot)) {
        Instantiate(WeaponItemObj, Content.Get()).Require<WeaponItemScr>().WeaponIndex = weapon;
    }
    // The weapon is already in the slot, so it is only described: nothing is equipped or stored.
    SelectWeaponItem(equipped, true);
}

void MenuWeaponsScr::SelectWeaponItem(int weapon, bool IsCurrent) {
    // This must come first, since WeaponPurchase, Equip and Refresh all work on SelectedWeapon
    // rather than on the argument.
    SelectedWeapon = weapon;
    if (!IsCurrent && WeaponPurchase().IsOwned(Get<Progress>())) {
        Equip();
        Get<Progress>().Store(&Progress::WeaponSlots);
    }
    Refresh();
}

void MenuWeaponsScr::UpgradeWeap(int track) {
    // Buttons number the tracks from 1 and the table from 0, so track 3 is entry 2. Other numbers
    // are ignored.
    if (track < 1 || track > std::ssize(Tracks())) return;
    GemPurchase upgrade = UpgradePurchase(Tracks()[track - 1]);
    // An upgrade puts nothing into a slot, so the equip hook is used to flash the model instead.
    upgrade.equip = [this] { WeaponsModelsList->Child(SelectedWeapon).Require<WeaponFlashScr>().Flash(); };
    // A track at its highest level is not sold, but the panel is still refreshed, which picks up
    // the level now in the progress.
    if (upgrade.level < Progress::kMaxWeaponUpgrade) upgrade.Make(*this, AlmazeValueTr);
    Refresh();
}

void MenuWeaponsScr::BuyWeapon() {
    GemPurchase purchase = WeaponPurchase();
    purchase.equip = [this] { Equip(); };
    purchase.Make(*this, AlmazeValueTr);
    Refresh();
}

std::string_view MenuWeaponsScr::GetRimNumb(int level) {
    constexpr std::array<std::string_view, 5> kNumerals{"I", "II", "III", "IV", "V"};
    // Level 4 gives "V". A level outside 0 to 4 falls back to "I" instead of reading past the
    // table.
    return kNumerals.at(level >= 0 && level < std::ssize(kNumerals) ? level : 0);
}

void MenuWeaponsScr::Refresh() {
    // The recalculation comes before the drawing, because the rows and tracks below are drawn from
    // what the tables hold by then.
    Get<WeaponTables>().CalculateWeaponsDps();
    for (Object* row : Content->Children()) row->Require<WeaponItemScr>().Show(SelectedWeapon);
    DescrTitle->Require<Text>().Value = Get<Texts>().GetText(Selected().TextValNumber);
    for (const Track& track : Tracks()) ShowTrack(track);
    WeaponsModelsList->ShowOnlyChild(SelectedWeapon);
    WeaponPurchase().Offer(*WeaponBuyBtTr, Get<Progress>());
    WeaponBuyBtTr->Child(0).Require<Text>().Value = WeaponPurchase().ColouredPrice(Get<Progress>());
}

void MenuWeaponsScr::ShowTrack(const Track& track) {
    const auto& progress = Get<Progress>();
    // The level has to be recorded before UpgradePurchase is called, as that reads it from
    // shown_levels_ and not from the progress. Only this line brings the shown level up to date.
    shown_levels_.at(track.number) = (progress.*track.levels).at(SelectedWeapon);
    const GemPurchase upgrade = UpgradePurchase(track);
    const bool is_for_sale = upgrade.level < Progress::kMaxWeaponUpgrade;
    Object& block = *(this->*track.block);
    block.Child(kValue).Require<Text>().Value = track.value(Get<WeaponTables>(), SelectedWeapon);
    block.Child(kNumeral).Require<Text>().Value = GetRimNumb(upgrade.level);
    block.Child(kUpgradeButton).SetActive(is_for_sale);
    block.Child(kUpgradeButton).Require<Button>().Interactable = upgrade.IsPossible(progress);
    block.Child(kPrice).SetActive(is_for_sale);
    block.Child(kPrice).Require<Text>().Value = upgrade.ColouredPrice(progress);
    // Exactly one of the two states shows: the button with its price, or the mark once the highest
    // level is reached.
    block.Child(kMaximumMark).SetActive(!is_for_sale);
}

// Changes the progress in memory only. SelectWeaponItem stores the slots itself, while a weapon
// purchase names them as its loadout.
void MenuWeaponsScr::Equip() { Get<Progress>().WeaponSlots.at(Selected().ShopSlotIndex) = SelectedWeapon; }

const WeaponScr& MenuWeaponsScr::Selected() const { return Get<WeaponTables>().Prototype(SelectedWeapon); }

GemPurchase MenuWeaponsScr::WeaponPurchase() const {
    return {.list = &Progress::IsWeapBuyed,
            .index = SelectedWeapon,
            .price = Selected().AlmzCost,
            .isSilent = true,
            .loadout = &Progress::WeaponSlots};
}

GemPurchase MenuWeaponsScr::UpgradePurchase(const Track& track) const {
    const int level = shown_levels_.at(track.number);
    // Each level costs one more base price than the last: with a base of 20, level 0 costs 20 and
    // level 2 costs 60. The saturating product stops at the limit of int instead of wrapping round
    // to a negative price.
    const int price = SaturatingMul(Selected().*track.base_price, level + 1);
    return {.list = track.levels, .index = SelectedWeapon, .level = level, .price = price, .isSilent = true};
}

}  // namespace holdout
