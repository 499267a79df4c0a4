#include "tools/playtest/trial.h"

#include <fmt/format.h>

#include "game/state/progress.h"
#include "game/world/weapons/weapon_tables.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void UpgradeFully(App& app) {
    constexpr Weapon kBest[kWeaponSlotCount] = {Weapon::AutoPistol,  Weapon::RapidAutomatic, Weapon::HeavyShotgun,
                                                Weapon::SniperRifle, Weapon::RotaryGun,      Weapon::TripleLauncher};
    auto& progress = app.Get<Progress>();
    for (int slot = 0; slot < kWeaponSlotCount; ++slot) progress.WeaponSlots[slot] = static_cast<int>(kBest[slot]);
    for (auto* owned : {&progress.IsWeapBuyed, &progress.IsCardBuyed}) std::ranges::fill(*owned, 1);
    for (auto* levels : {&progress.WeapUpgrDamage, &progress.WeapUpgrClip, &progress.WeapUpgrTime})
        std::ranges::fill(*levels, Progress::kMaxWeaponUpgrade);
    std::ranges::fill(progress.SpellsUpgr, kMaxSpellLevel);
    for (int slot = 0; slot < kSpellsPerHero; ++slot) progress.SelectedSpells[slot] = slot;
    progress.StoreAll();
    app.Get<WeaponTables>().CalculateWeaponsDps();
}

void StuckWatch::Look(World& world) {
    constexpr float kProgress = 6;
    constexpr int kPatience = FramesIn(15);
    for (ZombiesScr& zombie : world.All<ZombiesScr>()) {
        Vigil& vigil = vigils_[zombie.Self().Id()];
        const Vec3 place = zombie.Position();
        if (zombie.Body().PlaysAttack() || glm::distance(place, vigil.place) > kProgress) vigil = {place, 0};
        if (++vigil.frames == kPatience)
            stuck_.push_back(fmt::format("{} at {:.0f}, {:.0f}", zombie.Self().Name(), place.x, place.z));
    }
}

}  // namespace holdout
