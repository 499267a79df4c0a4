/*
 * Keeps a local pose and works out the world pose from the chain of parents when it is read. The
 * setters change the local pose and mark the object and its descendants stale, and InWorld calls
 * Recompute on whatever is stale. World setters convert into the parent's space and then go
 * through the local ones.
 */
#include "engine/core/transform.h"

#include "engine/core/object.h"

namespace holdout {
namespace {

/// An axis that is scaled to nothing cannot be scaled back, and gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    auto divide = [](float a, float b) { return b != 0 ? a / b : 0; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    // An unchanged value leaves the pose version alone and spares the walk over the children.
    if (position == local_.position) return;
    local_.position = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == local_.rotation) return;
    local_.rotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == local_.scale) return;
    local_.scale = scale;
    MarkStale();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ != nullptr ? Inverse(parent_->Rotation()) * rotation : rotation);
}

// A world scale of 6 under a parent scaled by 2 gives a local scale of 3.
void Transform::SetScale(Vec3 scale) { SetLocalScale(parent_ != nullptr ? Unscale(scale, parent_->Scale()) : scale); }

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::TransformPoint(Vec3 local_point) const {
    const Pose& pose = InWorld();
    // Scale comes first, then rotation, then position. Unrotated at x = 1 with a scale of 2, the
    // local x of 3 lands at 7; InverseTransformPoint undoes the steps in reverse.
    return pose.position + pose.rotation * (pose.scale * local_point);
}

Vec3 Transform::InverseTransformPoint(Vec3 world_point) const {
    const Pose& pose = InWorld();
    return Unscale(Inverse(pose.rotation) * (world_point - pose.position), pose.scale);
}

Mat4 Transform::Matrix() const {
    const Pose& pose = InWorld();
    return PoseMatrix(pose.position, pose.rotation, pose.scale);
}

void Transform::Recompute() const {
    in_world_ = local_;
    if (parent_ != nullptr) {
        // This brings the ancestors up to date first, so a fresh object never stands under a stale
        // one. MarkStale relies on that when it stops early.
        const Pose& above = parent_->InWorld();
        in_world_.position = above.position + above.rotation * (above.scale * local_.position);
        in_world_.rotation = above.rotation * local_.rotation;
        in_world_.scale = above.scale * local_.scale;
    }
    stale_ = false;
    ++version_;
}

// Whatever is stale has only stale descendants, so the walk can stop there.
void Transform::MarkStale() {
    if (stale_) return;
    stale_ = true;
    for (Object* child : children_) child->MarkStale();
}

}  // namespace holdout
