#pragma once

#include <optional>
#include <string>

#include "game/state/index/head.h"
#include "game/state/index/item.h"
#include "game/state/money.h"

// What the build shop asks, from an entry's base price. No price is ever negative or wraps round.

namespace holdout {

/// The price for the wearer of a head, if that head makes this item cheaper.
std::optional<Money> DiscountedPrice(const Money& base, Item item, Head head);

/// Five times as many coins for each sheep that there is.
Money SheepPrice(const Money& base, int sheep);

/// The base once more times `multiplier` for each one that stands. What has no base costs coins from the second on.
Money GrownPrice(Money base, float multiplier, int standing);

/// Turns each whole ten million coins into a hundred gems.
Money WithCoinsAsGems(Money price);

/// How a price tag writes 1500.
enum class PriceStyle {
    Tenths,     ///< "1.5K"
    Thousands,  ///< "1K"
    Exact,      ///< "1500"
};
std::string PriceText(int amount, PriceStyle style);

}  // namespace holdout
