#pragma once

namespace holdout {

/// The smiles. A smile's number is also the number of its inline sprite in rich text, except that
/// the alarm shares its number with the "produces" arrow.
enum class Smile : int {
    Coin = 0,
    Wood = 1,
    Stone = 2,
    Steel = 3,
    Titan = 4,
    Gem = 5,
    Alarm = 6,
    Consumes = 7,
    Time = 8,
    Clip = 9,
    Damage = 10,
    Zombie = 11,
    Health = 12,
    Water = 13,
    Happy = 14,
    Laughing = 15,
    Crying = 16,
    Angry = 17,
    Scared = 18,
    Cool = 19,
    ThumbsUp = 20,
    ThumbsDown = 21,
    Wave = 22,
    Help = 23,
};

inline constexpr int kSmileCount = 24;

}  // namespace holdout
