#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace holdout {

class ZombiesScr;
struct Path;

/// Keeps a path to a zombie's target up to date and says which way to walk along it.
class ZombieSteering {
public:
    explicit ZombieSteering(ZombiesScr& zombie) : zombie_(zombie) {}

    /// Called once in each step in which the zombie is free to walk. Without a path it is the target itself.
    Vec3 NextAim(Vec3 target);

private:
    static constexpr float kUnmeasured = std::numeric_limits<float>::infinity();

    bool NeedsPath(Vec3 target) const;
    void RequestPath(Vec3 goal);
    void OnPathComplete(const Path& path);
    Vec3 Goal(Vec3 target) const;
    void PassWaypoint();

    ZombiesScr& zombie_;
    std::vector<Vec3> waypoints_;
    size_t current_waypoint_ = 0;
    float last_distance_ = kUnmeasured;  ///< To the current waypoint, a step ago.
    Vec3 requested_goal_{0, -1000, 0};
    int frames_since_request_ = 0;
    bool awaits_path_ = false;
};

}  // namespace holdout
