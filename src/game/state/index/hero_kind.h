#pragma once

namespace holdout {

/// The heroes a player can choose: indexes of `HeroesToCreate`.
enum class HeroKind : int {
    Soldier = 0,
    Medic = 1,
    Builder = 2,
    Banker = 3,
    Ranger = 4,
    Mage = 5,
    Inventor = 6,
    Explorer = 7,
    Shaman = 8,
    Droid = 9,
    Vampire = 10,
    Drifter = 11,
    Sapper = 12,
    Witch = 13,
};

inline constexpr int kHeroKindCount = 14;

}  // namespace holdout
