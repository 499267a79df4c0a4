#pragma once

namespace holdout {

class ItemScr;

/// The kinds of item that spells and pets can make better, one level at a time.
enum class UpgradeChain { Barricades, Turrets, Mines };

/// The item's place in the chain, from 1; 0 when it is not part of it.
int LevelIn(UpgradeChain chain, const ItemScr& item);
/// Whether the chain has something better than this item.
bool CanUpgrade(UpgradeChain chain, const ItemScr& item);
/// Every device shows the effect. The host or the lone player replaces the item by the next of its chain, with the
/// same share of health.
void UpgradeItem(UpgradeChain chain, ItemScr& item);

}  // namespace holdout
