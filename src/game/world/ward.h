#pragma once

#include <optional>

#include "engine/core/world.h"

namespace holdout {

/// A component that may keep curses away from everything near it, as the ward spell does.
class Ward {
public:
    virtual ~Ward() = default;

    /// The middle of the sheltered place; none while this is not a ward.
    virtual std::optional<Vec3> WardCentre() const = 0;
};

/// Whether a ward shelters this place.
bool IsWarded(World& world, Vec3 place);

}  // namespace holdout
