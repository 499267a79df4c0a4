/*
 * Replaces an item by the next one of its upgrade chain. A table ties each chain to the trait that
 * holds its level, the effect to show and the list of successors, and the level serves both as the
 * test for an upgrade and as the index into that list.
 */
#include "game/world/items/item_upgrade.h"

#include <span>

#include "game/state/catalogue.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/world/items/item_scr.h"

namespace holdout {
namespace {

struct Ladder {
    int ItemTraits::*level;
    Effect effect;
    std::span<const Item> successors;  ///< What level 1 becomes, then level 2, and so on.
};

constexpr Item kBetterBarricades[] = {Item::Barricade2, Item::Barricade3, Item::Barricade4};
constexpr Item kBetterTurrets[] = {Item::Turret2, Item::Turret3};
constexpr Item kBetterMines[] = {Item::Mine2, Item::Mine3};

const Ladder& LadderOf(UpgradeChain chain) {
    // The order must match the enumerators of `UpgradeChain`, whose value is the index.
    static constexpr std::array kLadders{
        Ladder{&ItemTraits::BarricadeLevel, Effect::BarricadeUpgraded, kBetterBarricades},
        Ladder{&ItemTraits::TurretLevel, Effect::TurretUpgraded, kBetterTurrets},
        Ladder{&ItemTraits::MineLevel, Effect::MineUpgraded, kBetterMines},
    };
    return kLadders.at(static_cast<size_t>(chain));
}

}  // namespace

int LevelIn(UpgradeChain chain, const ItemScr& item) { return item.*LadderOf(chain).level; }

bool CanUpgrade(UpgradeChain chain, const ItemScr& item) {
    const int level = LevelIn(chain, item);
    // The list is one shorter than the chain: a barricade of level 3 still finds `Barricade4` at
    // index 2, while level 4 exceeds the three successors and is at the top.
    return level > 0 && level <= std::ssize(LadderOf(chain).successors) && item.Hp > 0;
}

void UpgradeItem(UpgradeChain chain, ItemScr& item) {
    constexpr float kEffectHeight = 10;
    if (!CanUpgrade(chain, item)) return;
    const Ladder& ladder = LadderOf(chain);
    item.Get<Effects>().ShowAbove(ladder.effect, item.Self(), kEffectHeight);
    item.BoomEffect = nullptr;  // A mine that is replaced does not go off.
    if (!item.Get<Match>().HasAuthority()) return;

    // An item that is still dropping must not leave its successor in the air.
    const Object* kind = item.Get<Catalogue>().ItemsToPlace[ladder.successors[LevelIn(chain, item) - 1]];
    auto& successor = item.Instantiate(kind, item.StartPosition, item.Self().Rotation()).Require<ItemScr>();
    // Carries over the share, not the amount: 50 of 100 becomes 100 of 200. It stays above 0, so
    // `Start` does not refill it.
    successor.Hp = item.Hp / item.MaxHp * successor.MaxHp;
    item.Destroy(item.Self());
}

}  // namespace holdout
