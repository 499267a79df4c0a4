#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace holdout {

class Object;

/// How a copy of something that another device simulates follows its snapshots: it glides from where it was
/// to the last reported place, over the time that lay between the last two reports.
/// Heroes, zombies and sheep inherit it. Times are frames of the game's clock.
struct ReplicaMotion {
    static constexpr float kNoDirection = 9999;

    Vec3 LastPosition{0};
    Vec3 TargetPosition{0};
    int64_t LastTime = 0;
    int64_t DeltaTime = 0;           ///< 0 until a position has been accepted.
    float TargetDir = kNoDirection;  ///< The yaw to turn to.

    /// Takes a reported position unless the last one is too recent. A far one is jumped to.
    void Accept(Object& replica, Vec3 position);
    /// Puts the replica there at once, and keeps it there.
    void PlaceAt(Object& replica, Vec3 position);

    // Once a frame each.
    void Move(Object& replica) const;
    void Turn(Object& model) const;
};

}  // namespace holdout
