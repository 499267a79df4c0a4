/*
 * Builds tables of weapon figures from prototypes and upgrade levels. The constructor gathers the
 * prototypes once, then fills both sets of tables. Both go through Upgrade, one with the levels in
 * Progress and the other with the highest level throughout, so a change to the formula reaches
 * both. The tables are snapshots: a new level shows only after CalculateWeaponsDps runs again.
 */
#include "game/world/weapons/weapon_tables.h"

#include "game/state/catalogue.h"
#include "game/state/progress.h"
#include "game/world/weapons/weapon_scr.h"

namespace holdout {
namespace {

/// A level of damage or of the clip adds an eighth.
constexpr int kLevelsToDouble = 8;
constexpr int kReloadFramesPerLevel = 20;

struct Upgraded {
    float damage;
    int clip;
    int reload;
    float damage_per_second;
};

Upgraded Upgrade(const WeaponScr& weapon, int damage_level, int clip_level, int reload_level) {
    const float damage = weapon.Dmg + weapon.Dmg * static_cast<float>(damage_level) / kLevelsToDouble;
    // The division is whole, so a clip of 30 gains 3 a level. A clip of 6 would gain 6 / 8 = 0,
    // hence the floor of 1.
    const int clip = weapon.ClipMaxAmmo + std::max(weapon.ClipMaxAmmo / kLevelsToDouble, 1) * clip_level;
    const int reload = weapon.ReloadTime - kReloadFramesPerLevel * reload_level;
    // Each shot bears its share of the reload: a shoot time of 10, a reload of 100 and a clip of
    // 20 give 10 + 100 / 20 = 15 frames.
    const float frames_per_shot =
        static_cast<float>(weapon.ShootTime) + static_cast<float>(reload) / static_cast<float>(clip);
    return {damage, clip, reload,
            damage * static_cast<float>(weapon.BulletsNumber) * kFramesPerSecond / frames_per_shot};
}

}  // namespace

WeaponTables::WeaponTables(App& app) : app_(app) {
    if (const Object* weapons = app.Get<Catalogue>().DopObjects[Dop::HandWeapons]) {
        // The order of the children becomes the weapon number, which also picks the levels in
        // Progress. Reordering them would give weapons each other's upgrades.
        for (const Object* weapon : weapons->Children()) prototypes_.push_back(&weapon->Require<WeaponScr>());
    }
    CalculateWeaponsDps();
    CalculateSimpleWeaponsDps();
}

void WeaponTables::CalculateWeaponsDps() {
    const Progress& progress = app_.Get<Progress>();
    WeapDamage = WeaponsDps = std::vector<float>(Count());
    WeapClip = WeapTime = std::vector<int>(Count());
    for (int i = 0; i < Count(); ++i) {
        const Upgraded weapon = Upgrade(Prototype(i), progress.WeapUpgrDamage.at(i), progress.WeapUpgrClip.at(i),
                                        progress.WeapUpgrTime.at(i));
        WeapDamage[i] = weapon.damage;
        WeapClip[i] = weapon.clip;
        WeapTime[i] = weapon.reload;
        WeaponsDps[i] = weapon.damage_per_second;
    }
}

void WeaponTables::CalculateSimpleWeaponsDps() {
    constexpr int kBest = Progress::kMaxWeaponUpgrade;
    WeaponsSimpleDps.clear();
    for (const WeaponScr* weapon : prototypes_)
        WeaponsSimpleDps.push_back(Upgrade(*weapon, kBest, kBest, kBest).damage_per_second);
}

void WeaponTables::Describe(Description<WeaponTables>& d) {
    d.Field("WeapDamage", &WeaponTables::WeapDamage);
    d.Field("WeapClip", &WeaponTables::WeapClip);
    d.Field("WeapTime", &WeaponTables::WeapTime);
    d.Field("WeaponsDps", &WeaponTables::WeaponsDps);
    d.Field("WeaponsSimpleDps", &WeaponTables::WeaponsSimpleDps);
    d.Method("CalculateWeaponsDps", &WeaponTables::CalculateWeaponsDps);
    d.Method("CalculateSimpleWeaponsDps", &WeaponTables::CalculateSimpleWeaponsDps);
}

}  // namespace holdout
