/*
 * Works out a payout in coins: a flat 100 in levels, and on the farm a fifth of what the plots
 * yield, kept between 10 and 50000.
 */
#include "game/world/heroes/piggy_bank.h"

#include "engine/core/component.h"
#include "game/state/match.h"
#include "game/world/farm/farm_scr.h"

namespace holdout {

int PiggyBankCoins(const Component& wearer) {
    constexpr int kInLevels = 100;
    constexpr int64_t kLeastOnFarm = 10;
    constexpr int64_t kMostOnFarm = 50000;
    constexpr int kShareOfHarvest = 5;
    constexpr int kCoinsPerGem = 30000;
    if (!wearer.Get<Match>().IsFarm) return kInLevels;

    int64_t coins = 0;
    int64_t gems = 0;
    for (const FarmScr& crop : wearer.All<FarmScr>()) {
        coins += std::max(crop.MoneyGet[Resource::Coins], 0);
        gems += std::max(crop.MoneyGet[Resource::Gems], 0);
    }
    // Gems are divided before they are turned into coins, so fewer than five add nothing: 1000
    // coins and 7 gems give 200 + 1 * 30000 = 30200.
    const int64_t worth = coins / kShareOfHarvest + gems / kShareOfHarvest * kCoinsPerGem;
    return static_cast<int>(std::clamp(worth, kLeastOnFarm, kMostOnFarm));
}

}  // namespace holdout
