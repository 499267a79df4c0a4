#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace holdout {

class Driver;
class HeroScr;

/// The scripted player's two sticks.
class AutoWalker {
public:
    explicit AutoWalker(Driver& driver) : driver_(driver) {}

    /// Walks for one frame, around whatever is in the way, towards the nearest spot that `is_goal`.
    /// Tells whether it stands on one.
    bool WalkUntil(const HeroScr& hero, const std::function<bool(Vec3)>& is_goal);
    /// The same for the spots within so many units of a place.
    bool WalkTo(const HeroScr& hero, Vec3 place, float near_enough);

    void Steer(Vec3 direction);
    void Aim(Vec3 direction);
    void LetGo();

private:
    Driver& driver_;
    std::vector<Vec3> walk_;
    int64_t frame_to_think_ = 0;
};

}  // namespace holdout
