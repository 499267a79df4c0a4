#pragma once

#include "engine/core/math.h"

namespace holdout {

class HeroScr;
class Input;

/// Units a second for each 1 of a hero's `WalkSpeed`.
inline constexpr float kUnitsPerWalkSpeed = 150;

/// The two sticks in one frame, as directions on the ground.
struct Sticks {
    Vec3 move{0};
    Vec3 aim{0};

    static Sticks Read(const Input& input);

    bool IsMoving() const { return move != Vec3(0); }
    /// Pushed this far, the aim stick fires and holds the hero in place.
    bool IsFiring() const { return LengthSquared(aim) > 0.5F; }
};

/// What the zombies around it, poison and spells make of a hero's speed.
float SpeedFactor(const HeroScr& hero);

/// Moves, turns and animates the local hero for one frame.
void Walk(HeroScr& hero, const Sticks& sticks);

}  // namespace holdout
