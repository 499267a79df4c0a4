#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace holdout {

class Object;

/// An object's pose, relative to its parent (`Local...`) and in the world. The world pose is worked out
/// when it is asked for, and scale never shears.
class Transform {
public:
    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalEulerAngles() const { return holdout::EulerAngles(local_.rotation); }
    Vec3 LocalScale() const { return local_.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return InWorld().position; }
    Quat Rotation() const { return InWorld().rotation; }
    Vec3 EulerAngles() const { return holdout::EulerAngles(Rotation()); }
    Vec3 Scale() const { return InWorld().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetScale(Vec3 scale);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Points z at a place in the world, unless the object is already there.
    void LookAt(Vec3 target, Vec3 up = kUp);
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(local_.rotation * Euler(degrees))); }

    Vec3 TransformPoint(Vec3 local_point) const;
    Vec3 InverseTransformPoint(Vec3 world_point) const;
    Mat4 Matrix() const;

    /// Differs from its last reading whenever the world pose may have changed since.
    uint32_t PoseVersion() const {
        InWorld();
        return version_;
    }

private:
    friend class Object;
    friend class World;

    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    const Pose& InWorld() const {
        if (stale_) Recompute();
        return in_world_;
    }
    void Recompute() const;
    void MarkStale();

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    Pose local_;
    mutable Pose in_world_;
    mutable uint32_t version_ = 0;
    mutable bool stale_ = true;
};

}  // namespace holdout
