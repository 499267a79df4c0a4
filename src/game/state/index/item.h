#pragma once

namespace holdout {

/// What can stand on the field: indexes of `ItemsToPlace` and `GhostItems`, and an item's kind in
/// messages and saves.
enum class Item : int {
    Barricade1 = 0,
    Barricade2 = 1,
    Barricade3 = 2,
    Turret3 = 3,
    StoneFactory = 4,
    WoodFactory = 5,
    SteelFactory = 6,
    TitanFactory = 7,
    AlmazeFactory = 8,
    Turret1 = 9,
    HealingStation = 10,
    NightLamp = 11,
    Mine2 = 12,
    Mine1 = 13,
    Barricade4 = 14,
    RocketTurret = 15,
    AmmoStation = 16,
    RepairStation = 17,
    Decoy = 18,
    Mine3 = 19,
    FrostMine = 20,
    AcidMine = 21,
    UfLamp = 22,
    Turret2 = 23,
    Alarm = 24,
    FrostBarricade = 25,
    BaitMine = 26,
    Sentry = 27,
    Scarecrow = 28,
    Snowman = 29,
    Stakes = 30,
    PlotWheat = 31,
    PlotCarrot = 32,
    PlotPotato = 33,
    PlotCabbage = 34,
    PlotCorn = 35,
    PlotTomato = 36,
    PlotPumpkin = 37,
    PlotMelon = 38,
    PlotGemFlower = 39,
    Sheep = 40,
    Well = 41,
    Pump = 42,
    FarmTurret = 43,
    StunMine = 44,
    FlameTurret = 45,
    HeavyMine = 46,
    DeepWell = 47,
    Totem = 48,
    CrystalTower = 49,
    Tombstone = 50,
    MagnetPost = 51,
    Cauldron = 52,
    Generator = 53,
};

inline constexpr int kItemCount = 54;

/// The sentry is never placed by hand, so its place in `GhostItems` holds the remover.
inline constexpr Item kRemoverGhost = Item::Sentry;

inline constexpr int kCardCount = 11;

}  // namespace holdout
