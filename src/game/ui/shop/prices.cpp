/*
 * Computes what the shop asks, without touching any state: discounts by head, growth with the
 * number of sheep or standing buildings, the exchange of coins for gems, and the text of a price
 * tag. Discounts and growth use saturating arithmetic, so a huge price stops at the limit of int.
 */
#include "game/ui/shop/prices.h"

#include <span>

#include "engine/core/math.h"
#include "engine/core/number_pattern.h"

namespace holdout {
namespace {

constexpr std::array kTurrets{Item::Turret1,      Item::Turret2,    Item::Turret3,
                              Item::RocketTurret, Item::FarmTurret, Item::FlameTurret};
constexpr std::array kMines{Item::Mine1, Item::Mine2, Item::FrostMine, Item::AcidMine, Item::StunMine, Item::HeavyMine};
constexpr std::array kHealingStation{Item::HealingStation};
constexpr std::array kSawmill{Item::WoodFactory};

struct Discount {
    Head head;
    std::span<const Item> items;
    float factor;
};

constexpr auto kDiscounts = std::to_array<Discount>({
    {Head::Mechanic, kTurrets, 0.8F},
    {Head::Professor, kTurrets, 0.5F},
    {Head::Miner, kMines, 0.5F},
    {Head::Doctor, kHealingStation, 0.5F},
    {Head::Lumberjack, kSawmill, 0.5F},
});

}  // namespace

std::optional<Money> DiscountedPrice(const Money& base, Item item, Head head) {
    // The search stops at the first row for the head, so a second row for the same head would
    // never be reached.
    const auto* discount = std::ranges::find(kDiscounts, head, &Discount::head);
    if (discount == kDiscounts.end() || std::ranges::count(discount->items, item) == 0) return std::nullopt;
    Money price = base;
    for (int& amount : price.amounts) amount = SaturatingInt(static_cast<float>(amount) * discount->factor);
    return price;
}

Money SheepPrice(const Money& base, int sheep) {
    constexpr float kGrowth = 5;
    Money price = base;
    // With a base of 100 coins, no sheep gives 100 and three give 100 * 125 = 12500. From 14 sheep
    // on the factor alone exceeds int, so it is clamped before the multiplication.
    price[Resource::Coins] = SaturatingMul(base[Resource::Coins], SaturatingInt(std::pow(kGrowth, sheep)));
    price[Resource::Gems] = 0;
    return price;
}

Money GrownPrice(Money base, float multiplier, int standing) {
    // Done before the growth, so the first one is free and later ones grow from 1 coin. A base of
    // 100 with multiplier 0.5 and three standing costs 100 + 150 = 250.
    if (base[Resource::Gems] == 0 && base[Resource::Coins] <= 1) base[Resource::Coins] = standing > 0 ? 1 : 0;
    for (int& amount : base.amounts) {
        const int surcharge = SaturatingInt(multiplier * static_cast<float>(amount) * static_cast<float>(standing));
        amount = std::max(SaturatingAdd(amount, surcharge), 0);
    }
    return base;
}

Money WithCoinsAsGems(Money price) {
    constexpr int kCoins = 10'000'000;
    constexpr int kGems = 100;
    // Must come before the remainder is taken: 25,000,000 coins add 200 gems and leave 5,000,000
    // coins.
    price.Add(Resource::Gems, price[Resource::Coins] / kCoins * kGems);
    price[Resource::Coins] %= kCoins;
    return price;
}

std::string PriceText(int amount, PriceStyle style) {
    constexpr int kThousand = 1000;
    if (amount < kThousand || style == PriceStyle::Exact) return std::to_string(amount);
    // Integer division drops the rest, so 1999 also reads 1K.
    if (style == PriceStyle::Thousands) return std::to_string(amount / kThousand) + 'K';
    return FormatNumber(static_cast<double>(amount) / kThousand, "#.#") + 'K';
}

}  // namespace holdout
