/*
 * Asks each ward in the world for its centre and stops at the first whose area holds the place;
 * wards without a centre are passed over.
 */
#include "game/world/ward.h"

#include "engine/core/component.h"
#include "game/world/area.h"

namespace holdout {

bool IsWarded(World& world, Vec3 place) {
    constexpr float kShelterSquared = 500;
    for (const Ward& ward : world.All<Ward>()) {
        const std::optional<Vec3> centre = ward.WardCentre();
        if (centre && Area::Below(*centre, kShelterSquared).Holds(place)) return true;
    }
    return false;
}

}  // namespace holdout
