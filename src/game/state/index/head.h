#pragma once

namespace holdout {

/// The heads a hero can wear. The numbers travel in messages and saves: append, never renumber.
enum class Head : int {
    None = -1,
    Athlete = 0,
    PiggyBank = 1,
    HardHat = 2,
    Sprout = 3,
    BlastHelmet = 4,
    Cowboy = 5,
    Chicken = 6,
    Bucket = 7,
    TopHat = 8,
    Halo = 9,
    Mechanic = 10,
    Eggshell = 11,
    Alien = 12,
    Owl = 13,
    Crown = 14,
    Dice = 15,
    Doctor = 16,
    BountyHunter = 17,
    Wizard = 18,
    Lumberjack = 19,
    Miner = 20,
    Bomb = 21,
    Ninja = 22,
    Pineapple = 23,
    Insurer = 24,
    Diver = 25,
    Frog = 26,
    Biscuit = 27,
    CardboardBox = 28,
    AlarmClock = 29,
    Handyman = 30,
    Snake = 31,
    IceCube = 32,
    TwoMasks = 33,
    Cactus = 34,
    Rabbit = 35,
    Firebird = 36,
    Professor = 37,
    Bear = 38,
    Snowman = 39,
    Tycoon = 40,
    StoneFace = 41,
    Cyborg = 42,
    SeaMine = 43,
    Cat = 44,
    Bull = 45,
    Zombie = 46,
    Eagle = 47,
    Archer = 48,
    Pinata = 49,
    Demon = 50,
    Eye = 51,
    Goblin = 52,
    Genie = 53,
    Lizard = 54,
    Boar = 55,
    Pirate = 56,
    Mason = 57,
    Viking = 58,
    Toadstool = 59,
};

inline constexpr int kHeadCount = 60;

/// The heads from this one on carry a spell of their own.
inline constexpr Head kFirstActiveHead = Head::Demon;

/// The objects that head spells create: indexes of `activeHeadSpellPrefabs`.
enum class HeadSpell : int {
    BurningGround = 0,
    RevealingEye = 1,
    Marauder = 2,
    DecoyMaker = 3,
    BoarCharge = 4,
    FlyAgaric = 5,
};

inline constexpr int kHeadSpellCount = 6;

}  // namespace holdout
