#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "game/state/index/head.h"
#include "game/state/index/hero_kind.h"
#include "game/state/index/pet.h"
#include "game/state/index/spell.h"
#include "game/state/index/weapon.h"

namespace holdout {

class App;
class Preferences;
template <class T>
class Description;

/// What the player owns and has chosen, mirrored from the preference store: `Get<Progress>()`.
/// Change fields, then make them last: `progress.Store(&Progress::Almazes, &Progress::IsHeadBuyed)`.
class Progress {
public:
    static constexpr int kFirstAlmazes = 10000;
    /// The places that each hero has in `SelectedSpells`.
    static constexpr int kSpellPlacesPerHero = 5;
    static constexpr int kMaxWeaponUpgrade = 4;
    static constexpr int kThirdSlotPrice = 25000;

    /// Loads from the preference store.
    explicit Progress(App& app);

    int Almazes = kFirstAlmazes;  ///< The gems.
    std::string NickName;
    HeroKind SelectedHeroIdx = HeroKind::Soldier;
    Head HeadIndex = Head::None;
    Pet PetIndex = Pet::None;

    // By weapon, card, head, pet or spell. Each is longer than its table; 1 means owned.
    std::vector<int> WeaponSlots;  ///< The weapon in each slot of the loadout.
    std::vector<int> IsWeapBuyed;
    std::vector<int> WeapUpgrDamage;
    std::vector<int> WeapUpgrClip;
    std::vector<int> WeapUpgrTime;
    std::vector<int> IsCardBuyed;
    std::vector<int> IsHeadBuyed;
    std::vector<int> IsPetBuyed;
    std::vector<int> SpellsUpgr;      ///< Levels; 0 is not owned.
    std::vector<int> SelectedSpells;  ///< Slot k of hero h is at `h * kSpellPlacesPerHero + k`; -1 is empty.

    bool IsSpell3Unlocked = true;
    bool IsWitchUnlocked = true;
    bool IsSound = true;
    bool IsMusic = true;
    bool IsAutoShoot = true;
    bool IsTelegaUsed = false;  ///< The community link has paid its gift.
    bool IsQORUsed = false;     ///< The link to the other app has paid its gift.
    // While either is set, the spell slots are still to be given their first spells.
    bool IsNewSpellSystem = true;
    bool IsNewSpellSystemIos = true;
    bool HasCloudDataBeenChecked = false;

    int RunCounts = 0;
    int LostAlmazes = 0;    ///< What the running match has earned so far, in case it never ends.
    int ReferralCount = 0;  ///< Comes from the web server, and is not stored here.
    float timePlayedInSeconds = 0;
    float timePlayedCounter = 0;  ///< Seconds not yet added to the total.

    /// Writes these fields and saves the store, all of them or none.
    template <class... Values>
    void Store(Values Progress::*... fields) {
        (Write(fields), ...);
        Save();
    }
    void StoreAll();
    /// Pays gems, or takes them when the amount is negative, and stores the balance.
    void AddAlmazes(int amount);
    /// Pays the gift for following a link, unless `claimed` says that it has been paid. Tells whether it did.
    bool ClaimGift(bool Progress::*claimed);

    /// Brings whatever was read from outside within the lengths and ranges that the rules rely on.
    void Repair();

    /// The level of a spell of the trees, from 0 (not owned) to `kMaxSpellLevel`; 0 for any other.
    int SpellLevel(Spell spell) const;
    /// The spell in one of a hero's slots, counted from 0.
    Spell SpellInSlot(HeroKind hero, int slot) const;

    static void Describe(Description<Progress>& d);

private:
    using Member = std::variant<int Progress::*, float Progress::*, bool Progress::*, std::string Progress::*,
                                std::vector<int> Progress::*, HeroKind Progress::*, Head Progress::*, Pet Progress::*>;
    struct StoredField;
    static std::span<const StoredField> StoredFields();

    void Write(Member member);
    void Save();
    void RepairLoadout();
    void RepairSpells();
    void GiveFirstSpells();

    Preferences& preferences_;
};

}  // namespace holdout
