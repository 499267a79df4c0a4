/*
 * Numbers the pictures of the `DopSprites` table.
 */
#pragma once

namespace holdout {

/// Status icons and other pictures: indexes of `DopSprites`.
enum class DopSprite : int {
    Stunned = 0,
    Frozen = 1,
    Poisoned = 2,
    Kicked = 3,
    Cursed = 4,
    Commanded = 5,
    Bleeding = 6,
    NearTotem = 7,
    NearCrystalTower = 8,
    // The head pictures follow the order of the heads from `Head::Demon` on, so 50 becomes 9 and
    // 59 becomes 18.
    DemonHead = 9,
    EyeHead = 10,
    GoblinHead = 11,
    GenieHead = 12,
    LizardHead = 13,
    BoarHead = 14,
    PirateHead = 15,
    MasonHead = 16,
    VikingHead = 17,
    ToadstoolHead = 18,
    SnailDefence = 19,
};

inline constexpr int kDopSpriteCount = 20;

}  // namespace holdout
