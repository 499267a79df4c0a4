#pragma once

#include "game/state/index/head.h"
#include "game/state/index/hero_kind.h"

namespace holdout {

/// The heroes' spells: indexes of `SpellObjects`, `SpellSprites` and `SpellTimeReload`. The spell of
/// an active head is numbered 100 above its head and has no entry in those tables.
enum class Spell : int {
    None = -1,
    Shockwave = 0,
    Resupply = 1,
    Grenade = 2,
    FirstAid = 3,
    Sprint = 4,
    Revive = 5,
    Repair = 6,
    Thorns = 7,
    Reinforce = 8,
    Payday = 9,
    Vest = 10,
    LureCharge = 11,
    Forage = 12,
    PiercingBolt = 13,
    Stakes = 14,
    Fireball = 15,
    Refresh = 16,
    KeenSight = 17,
    Magnet = 18,
    HeavyRounds = 19,
    Sentry = 20,
    FrostRounds = 21,
    Blizzard = 22,
    Snowman = 23,
    Ward = 24,
    PoisonCloud = 25,
    Frenzy = 26,
    AirStrike = 27,
    ForceField = 28,
    Overhaul = 29,
    BloodStrike = 30,
    LifeSteal = 31,
    Vanish = 32,
    FreeMine = 33,
    BetterMines = 34,
    BlastRounds = 35,
    BarkBrew = 36,
    ChainLightning = 37,
    Cauldron = 38,
    DemonHead = 150,
    EyeHead = 151,
    GoblinHead = 152,
    GenieHead = 153,
    LizardHead = 154,
    BoarHead = 155,
    PirateHead = 156,
    MasonHead = 157,
    VikingHead = 158,
    ToadstoolHead = 159,
};

/// The spells of the heroes' trees; the head spells are not counted.
inline constexpr int kSpellCount = 39;
inline constexpr int kSpellsPerHero = 3;
inline constexpr int kMaxSpellLevel = 5;

constexpr Spell SpellOfHead(Head head) {
    constexpr int kHeadSpellOffset = 100;
    return static_cast<Spell>(static_cast<int>(head) + kHeadSpellOffset);
}

/// The first of the three spells of a hero's tree. The drifter has no tree, and takes up no numbers.
constexpr Spell FirstSpellOf(HeroKind hero) {
    if (hero == HeroKind::Drifter) return Spell::None;
    const int tree = static_cast<int>(hero) - (hero > HeroKind::Drifter ? 1 : 0);
    return static_cast<Spell>(tree * kSpellsPerHero);
}

constexpr bool IsTreeSpell(Spell spell) { return spell >= Spell::Shockwave && spell <= Spell::Cauldron; }
constexpr bool IsHeadSpell(Spell spell) { return spell >= Spell::DemonHead && spell <= Spell::ToadstoolHead; }

}  // namespace holdout
