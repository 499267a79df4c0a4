/*
 * Smooths reported positions into movement: `Accept` stores the two ends of a glide and its length
 * in frames, and `Move` interpolates between them every frame.
 */
#include "game/world/replica_motion.h"

#include "engine/core/app.h"

namespace holdout {
namespace {

constexpr int kLeastFramesBetweenPositions = FramesIn(0.2F);
constexpr float kJumpDistanceSquared = 140;
constexpr float kTurnDegreesPerSecond = 1250;

int64_t Now(const Object& replica) { return replica.GetWorld()->GetApp().Frame(); }

}  // namespace

void ReplicaMotion::Accept(Object& replica, Vec3 position) {
    const int64_t elapsed = Now(replica) - LastTime;
    if (elapsed < kLeastFramesBetweenPositions) return;
    DeltaTime = elapsed;
    LastTime += elapsed;
    // The glide starts where the replica is now, even if the last one was unfinished. Reports at
    // frames 100 and 112 give a glide over frames 112 to 124.
    LastPosition = replica.Position();
    TargetPosition = position;
    if (LengthSquared(position - LastPosition) > kJumpDistanceSquared) PlaceAt(replica, position);
}

void ReplicaMotion::PlaceAt(Object& replica, Vec3 position) {
    // With both ends equal, later calls of `Move` leave the replica here.
    LastPosition = TargetPosition = position;
    replica.SetPosition(position);
}

void ReplicaMotion::Move(Object& replica) const {
    if (DeltaTime == 0) return;
    const float progress = static_cast<float>(Now(replica) - LastTime) / static_cast<float>(DeltaTime);
    replica.SetPosition(Lerp(LastPosition, TargetPosition, progress));
}

void ReplicaMotion::Turn(Object& model) const {
    if (TargetDir == kNoDirection) return;
    model.SetRotation(RotateTowards(model.Rotation(), Euler(0, TargetDir, 0), kTurnDegreesPerSecond * kFrameTime));
}

}  // namespace holdout
