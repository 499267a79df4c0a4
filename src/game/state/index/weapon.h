#pragma once

namespace holdout {

/// The hand weapons, in the order of every hero's weapon holder.
enum class Weapon : int {
    Pistol = 0,
    MachinePistol = 1,
    Revolver = 2,
    CompactAutomatic = 3,
    HeavyPistol = 4,
    Carbine = 5,
    AssaultRifle = 6,
    MarksmanRifle = 7,
    GrenadeLauncher = 8,
    RocketLauncher = 9,
    AutoPistol = 10,
    DrumAutomatic = 11,
    LightMachineGun = 12,
    Flamethrower = 13,
    RotaryGun = 14,
    RapidAutomatic = 15,
    SniperRifle = 16,
    ShortShotgun = 17,
    PumpShotgun = 18,
    AutoShotgun = 19,
    HeavyShotgun = 20,
    HeavyFlamethrower = 21,
    DrumLauncher = 22,
    TripleLauncher = 23,
};

inline constexpr int kWeaponCount = 24;

/// A loadout holds one sidearm, light automatic, shotgun, rifle, heavy weapon and launcher.
inline constexpr int kWeaponSlotCount = 6;

}  // namespace holdout
