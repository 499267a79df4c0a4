#pragma once

#include <optional>

#include "engine/core/component.h"

namespace holdout {

/// Bends an arm so that its hand reaches a target, or points at one that is too far.
/// The `Animator` above it does this after each pose.
class TwoBoneIk final : public Component {
public:
    Handle<Object> Upper;
    Handle<Object> Lower;
    Handle<Object> Hand;
    Handle<Object> Target;  ///< May change at any time. Without one the arm is left alone.
    Vec3 Bend{0, -1, -1};   ///< Where the elbow goes, in the space of the upper arm's parent.

    static void Describe(Description<TwoBoneIk>& d);

    void Solve();

private:
    /// Each solution starts from the rest pose, so that the bones do not twist a little more every frame.
    void Straighten();
    Vec3 Elbow(Vec3 target) const;

    std::optional<std::pair<Quat, Quat>> rest_;
};

}  // namespace holdout
