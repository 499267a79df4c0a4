#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/state/progress.h"

namespace holdout {

/// One of the lists in which the progress keeps what is owned, or at which level.
using ProgressList = std::vector<int> Progress::*;

/// Everything that the menus sell: an entry of such a list goes up by one, for gems.
struct GemPurchase {
    ProgressList list = nullptr;
    int index = 0;
    /// What the entry must be for this purchase to be the next: 0 for something not yet owned.
    int level = 0;
    int price = 0;
    bool isSilent = false;

    /// Puts the new thing to use. What it changes in `loadout` is stored in the same save.
    std::function<void()> equip{};
    ProgressList loadout = nullptr;

    /// The level has been bought already.
    bool IsOwned(const Progress& progress) const { return (progress.*list).at(index) > level; }
    bool IsPossible(const Progress& progress) const;

    /// Does nothing unless it is possible now: a sync may have changed the progress since the shop was drawn.
    void Make(const Component& shop, const Handle<Object>& gem_counter) const;

    /// Shows a button with the price on its child 0, or hides it when there is nothing left to buy.
    void Offer(Object& buy_button, const Progress& progress) const;
    /// The price in red or green, as the gems allow.
    std::string ColouredPrice(const Progress& progress) const;
};

}  // namespace holdout
