#pragma once

#include "engine/core/math.h"

namespace holdout {

class AutoWalker;
class Driver;
class HeroScr;

/// The scripted player's thumbs in a fight: it stands and shoots, and backs off while it reloads.
class AutoFighter {
public:
    AutoFighter(Driver& driver, AutoWalker& walker) : driver_(driver), walker_(walker) {}

    /// Works both sticks for one frame.
    void Fight(const HeroScr& hero);
    /// Casts one spell at most, when a crowd or a big zombie is close, and tells whether it did.
    bool CastSpell(const HeroScr& hero);
    /// Makes one tap at most: for ammunition, or towards the best weapon that has any.
    void TendWeapons(const HeroScr& hero);

private:
    Driver& driver_;
    AutoWalker& walker_;
    Vec3 heading_{0};
    int frames_to_walk_ = 0;
};

}  // namespace holdout
