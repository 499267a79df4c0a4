#pragma once

#include "engine/core/math.h"

namespace holdout {

class Driver;
class HeroScr;

/// The middle of the ground that the scripted player holds: where heroes start.
inline constexpr Vec3 kCamp{-4, 0, -16};

/// The scripted player's thumbs in a fight: it stands and shoots, and backs off while it reloads.
class AutoFighter {
public:
    explicit AutoFighter(Driver& driver) : driver_(driver) {}

    /// Works both sticks for one frame.
    void Fight(const HeroScr& hero);
    /// The same for a stroll while nothing attacks. It stops near the place.
    void WalkTo(const HeroScr& hero, Vec3 place);
    /// Makes one tap at most: for ammunition, or towards the best weapon that has any.
    void TendWeapons(const HeroScr& hero);
    void LetGo();

private:
    void Steer(Vec3 direction);
    void Aim(Vec3 direction);

    Driver& driver_;
    Vec3 heading_{0};
    int frames_to_walk_ = 0;
};

}  // namespace holdout
