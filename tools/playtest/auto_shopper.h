#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace holdout {

class Driver;
class GhostItemScr;
class HeroScr;
class ItemBuyScr;
class ShopScr;

/// The scripted player's errands between waves: it works down a list of weapons, factories and defences,
/// buys each when it can, and puts the buildings up around the camp.
class AutoShopper {
public:
    explicit AutoShopper(Driver& driver) : driver_(driver) {}

    /// Makes one tap at most, and tells whether it did. Unless it `may_buy`, it only winds up what it has begun.
    bool Tap(const HeroScr& hero, bool may_buy);
    /// Where to walk while it carries a building that has no room.
    std::optional<Vec3> BuildingSite(Vec3 camp) const;

private:
    struct Choice {
        int tab;
        ItemBuyScr& entry;
    };

    std::optional<Choice> NextPurchase(const ShopScr& shop, const HeroScr& hero) const;
    bool Buy(const ShopScr& shop, const Choice& choice);
    bool Place(const GhostItemScr& ghost, bool has_time);
    bool Press(std::string_view button);

    Driver& driver_;
};

}  // namespace holdout
