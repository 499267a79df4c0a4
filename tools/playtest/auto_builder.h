#pragma once

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace holdout {

class AutoWalker;
class Driver;
class GhostItemScr;
class HeroScr;

/// The scripted player with a ghost in its hands: it carries it to a site and puts it down.
class AutoBuilder {
public:
    AutoBuilder(Driver& driver, AutoWalker& walker) : driver_(driver), walker_(walker) {}

    /// Works the stick for one frame.
    void Carry(const HeroScr& hero, GhostItemScr& ghost);
    /// Places the ghost once it is over its site. Without time or room to build, gives it back.
    void Tap(const GhostItemScr& ghost, bool has_time);

private:
    void Plan(GhostItemScr& ghost);

    Driver& driver_;
    AutoWalker& walker_;
    Handle<GhostItemScr> planned_for_;
    std::optional<Vec3> site_;
    std::vector<Vec3> given_up_;
    int frames_carried_ = 0;
    int frames_over_site_ = 0;
};

}  // namespace holdout
