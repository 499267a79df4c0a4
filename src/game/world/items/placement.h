#pragma once

#include "engine/core/world.h"
#include "game/state/index/item.h"

namespace holdout {

/// The part of the match screen with which buildings are placed, as the rules below it know it.
class Placement {
public:
    virtual ~Placement() = default;

    /// Gives back whatever is being placed, and hands the local hero a ghost that costs nothing.
    virtual void OfferFree(Item item) = 0;

    /// Null where there is no match screen.
    static Placement* Of(World& world) { return world.All<Placement>(Hidden::Include).First(); }
};

}  // namespace holdout
