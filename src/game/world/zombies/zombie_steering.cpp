#include "game/world/zombies/zombie_steering.h"

#include "engine/navigation/seeker.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

constexpr int kFramesBetweenRequests = FramesIn(0.3F);
/// A waypoint this near is reached, and a target that has moved no farther keeps its path.
constexpr float kCloseEnoughSquared = 4;

}  // namespace

Vec3 ZombieSteering::NextAim(Vec3 target) {
    frames_since_request_ = std::min(frames_since_request_ + 1, kFramesBetweenRequests);
    if (NeedsPath(target)) RequestPath(Goal(target));
    if (!waypoints_.empty()) PassWaypoint();
    return waypoints_.empty() ? target : waypoints_[current_waypoint_];
}

bool ZombieSteering::NeedsPath(Vec3 target) const {
    if (awaits_path_ || frames_since_request_ < kFramesBetweenRequests) return false;
    return waypoints_.empty() || LengthSquared(target - requested_goal_) > kCloseEnoughSquared;
}

void ZombieSteering::RequestPath(Vec3 goal) {
    awaits_path_ = true;
    frames_since_request_ = 0;
    requested_goal_ = glm::floor(goal);
    zombie_.Require<Seeker>().StartPath(zombie_.Position(), goal, [this](const Path& path) { OnPathComplete(path); });
}

void ZombieSteering::OnPathComplete(const Path& path) {
    if (path.error) zombie_.Get<Log>().Error("{} path error: {}", zombie_.Self().Name(), path.error_text);
    awaits_path_ = false;
    waypoints_ = path.error ? std::vector<Vec3>() : path.waypoints;
    current_waypoint_ = 0;
    last_distance_ = kUnmeasured;
}

Vec3 ZombieSteering::Goal(Vec3 target) const {
    constexpr float kAheadOfCommander = 30;
    if (zombie_.TimeCommander <= 0 || !zombie_.ZombieCommander) return target;
    const Object& commander = *zombie_.ZombieCommander;
    return commander.Position() + commander.Require<ZombiesScr>().ZombieModel->Forward() * kAheadOfCommander;
}

/// A waypoint that is getting farther counts as passed, or a zombie pushed by the crowd would turn back for it.
void ZombieSteering::PassWaypoint() {
    const float distance = LengthSquared(waypoints_[current_waypoint_] - zombie_.Position());
    const bool passed = distance < kCloseEnoughSquared || distance > last_distance_;
    last_distance_ = passed ? kUnmeasured : distance;
    if (passed && ++current_waypoint_ == waypoints_.size()) waypoints_.clear();
}

}  // namespace holdout
