#pragma once

#include <optional>

namespace holdout {

class Driver;
class HeroScr;
class ItemBuyScr;
class ShopScr;

/// The scripted player in the build shop: it works down a list of weapons and buildings, and buys each when it can.
class AutoShopper {
public:
    explicit AutoShopper(Driver& driver) : driver_(driver) {}

    /// Makes one tap at most, and tells whether it did. Unless it `may_buy`, it only closes the shop.
    bool Tap(const HeroScr& hero, bool may_buy);

private:
    struct Choice {
        int tab;
        ItemBuyScr& entry;
    };

    std::optional<Choice> NextPurchase(const ShopScr& shop, const HeroScr& hero) const;
    bool Buy(const ShopScr& shop, const Choice& choice);

    Driver& driver_;
};

}  // namespace holdout
