/*
 * Keeps a hero for each multiplayer room, so that a player who returns finds it as it was.
 * `SavingHero` writes the local hero into a list stored under one key, and `LoadHero` picks the
 * entry by room name and restores it. `Capture` and `Restore` mirror each other: a field added to
 * one needs its counterpart in the other. Saving waits until `LoadHero` has run, so a fresh hero
 * cannot overwrite the stored one.
 */
#include "game/core/hero_saves.h"

#include "engine/device/preferences.h"
#include "game/core/match_end.h"
#include "game/net/game_data.h"
#include "game/net/marvesk_network.h"
#include "game/state/hero_save.h"
#include "game/state/kept_in.h"
#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_die_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/weapons/weapon_scr.h"

namespace holdout {
namespace {

constexpr std::string_view kKey = "HeroSave";

/// The gems of the match are not kept: the gem backup pays them.
constexpr std::pair<Resource, int HeroSaveClass::*> kKeptResources[] = {
    {Resource::Coins, &HeroSaveClass::Gold},  {Resource::Wood, &HeroSaveClass::Wood},
    {Resource::Stone, &HeroSaveClass::Stone}, {Resource::Steel, &HeroSaveClass::Steel},
    {Resource::Titan, &HeroSaveClass::Titan},
};

// Ammunition is kept as a share, so it still fits if the maximum differs on return: 15 of 60 is
// 0.25, which gives 20 of 80. A maximum of 0 counts as full and avoids dividing by zero.
float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1; }

// A negative share gives 0. One above 1 is not cut to the whole; the conversion only keeps the
// result within an int.
int PartOf(int whole, float share) { return SaturatingInt(std::max(share, 0.0F) * static_cast<float>(whole)); }

/// Who went over to the horde comes back dead and empty-handed.
HeroSaveClass Forfeited() {
    HeroSaveClass save;
    save.IsDie = true;
    save.IsWeaponBuyed[0] = true;
    return save;
}

}  // namespace

void HeroSaves::LoadHero() {
    // Set even when there is no hero or no entry for this room, since a first visit must be able
    // to start saving too.
    is_loaded_ = true;
    HeroScr* hero = LocalHero(GetApp());
    const auto saves = HeroSaveListClass::FromJson(Get<Preferences>().GetString(kKey));
    const HeroSaveClass* save = saves.Find(Get<MarveskNetwork>().RoomName);
    if (hero != nullptr && save != nullptr) Restore(*hero, *save);
}

void HeroSaves::SavingHero() const {
    const auto& match = Get<Match>();
    const bool is_playing = match.IsMultiplayer && match.InLevel() && !match.HasEnded() && !Get<MatchEnd>().IsSettled();
    if (!is_playing || !is_loaded_) return;
    const HeroScr* hero = LocalHero(GetApp());
    const bool has_sides = Get<GameData>().GameRoomSettings.GameMode == GameModeType::ZombiesVsHumans;
    // A missing hero normally means there is nothing to save. The exception is a player in a game
    // with sides who is no longer human, and who goes on to forfeit.
    if (hero == nullptr && (match.IsIamHuman || !has_sides)) return;

    auto& preferences = Get<Preferences>();
    // The whole list is read again and written back, so the entries of other rooms survive.
    auto saves = HeroSaveListClass::FromJson(preferences.GetString(kKey));
    HeroSaveClass save = hero != nullptr ? Capture(*hero) : Forfeited();
    save.RoomName = Get<MarveskNetwork>().RoomName;
    // A forfeit only replaces an entry that exists; someone who never had a hero saved here gets
    // none.
    if (hero == nullptr && saves.Find(save.RoomName) == nullptr) return;
    saves.Put(std::move(save));
    preferences.SetString(kKey, saves.ToJson());
    preferences.Save();
}

HeroSaveClass HeroSaves::Capture(const HeroScr& hero) const {
    HeroSaveClass save{.Hp = hero.Hp, .IsDie = hero.IsDie};
    for (const auto& [resource, field] : kKeptResources) save.*field = Get<Match>().Money[resource];
    for (int slot = 0; slot < kWeaponSlotCount; ++slot) {
        // Purchases are recorded by slot, not by weapon. Both saving and restoring go through
        // `WeaponSlots` to find the weapon that a slot stands for.
        const WeaponScr* weapon = hero.WeaponAt(Get<Progress>().WeaponSlots[slot]);
        const bool is_bought = weapon != nullptr && weapon->IsBuyed;
        save.IsWeaponBuyed[slot] = is_bought;
        // A weapon that was not bought, or an empty slot, is written as full.
        save.WeaponAmmoKoef[slot] = is_bought ? Share(weapon->Ammo, weapon->MaxAmmo) : 1;
        save.WeaponClipAmmoKoef[slot] = is_bought ? Share(weapon->ClipAmmo, weapon->ClipMaxAmmo) : 1;
    }
    for (const auto& keeper : All<KeptIn<HeroSaveClass>>()) keeper.SaveTo(save);
    return save;
}

void HeroSaves::Restore(HeroScr& hero, const HeroSaveClass& save) const {
    hero.Hp = save.Hp;
    hero.IsDie = save.IsDie;
    // Setting the flag alone is not enough: `Die` is called as well to put the hero through its
    // death.
    if (save.IsDie) hero.Require<HeroDieScr>().Die();
    for (const auto& [resource, field] : kKeptResources) Get<Match>().Money[resource] = save.*field;
    for (int slot = 0; slot < kWeaponSlotCount; ++slot) {
        WeaponScr* weapon = hero.WeaponAt(Get<Progress>().WeaponSlots[slot]);
        if (weapon == nullptr) continue;
        weapon->IsBuyed = save.IsWeaponBuyed[slot];
        // The amounts go to the `Saved` fields, not straight to `Ammo` and `ClipAmmo`.
        weapon->SavedAmmo = PartOf(weapon->MaxAmmo, save.WeaponAmmoKoef[slot]);
        weapon->SavedClipAmmo = PartOf(weapon->ClipMaxAmmo, save.WeaponClipAmmoKoef[slot]);
    }
    for (auto& keeper : All<KeptIn<HeroSaveClass>>()) keeper.RestoreFrom(save);

    // With no pet chosen in `Progress`, a pet that the hero still has is removed. The index and
    // the object go together, so neither is left pointing to a pet without the other.
    if (Get<Progress>().PetIndex == Pet::None && hero.pet) {
        hero.PetIndex = Pet::None;
        GetWorld().Destroy(*hero.pet);
    }
}

}  // namespace holdout
