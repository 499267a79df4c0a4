#pragma once

namespace holdout {

/// What a match is paid in, in the order of every price, refund and money message.
enum class Resource : int {
    Coins = 0,
    Wood = 1,
    Water = Wood,  ///< The farm keeps its water where other levels keep wood.
    Stone = 2,
    Steel = 3,
    Titan = 4,
    Gems = 5,  ///< Earned in this match; they join `Almazes` when it ends.
};

inline constexpr int kResourceCount = 6;

}  // namespace holdout
