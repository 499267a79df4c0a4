#pragma once

namespace holdout {

/// The special attacks of player zombies and bots.
enum class ZombieSpell : int {
    None = -1,
    Rocket = 0,
    Cocoon = 1,
    Curse = 2,
    Heal = 3,
    Command = 4,
    Drain = 5,
    Summon = 6,
    Shield = 7,
    Detonate = 8,
};

inline constexpr int kZombieSpellCount = 9;

}  // namespace holdout
