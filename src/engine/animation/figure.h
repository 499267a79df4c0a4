#pragma once

#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"

namespace holdout {

class TwoBoneIk;

/// The objects that one animator moves, with their rest poses.
class Figure {
public:
    Figure(Object& root, const AnimatorController& controller);

    /// The coming poses grow out of the present one over this time.
    void StartFade(float seconds);
    /// Takes the pose of one frame. `time` runs from 0 to 1 over the state's clip.
    void Pose(const AnimatorState& state, float time);

    // No track moves a ragdoll's limbs back to their joints, so their places are kept while physics has them.
    void RememberLimbs();
    void RecallLimbs();

private:
    struct Rest {
        explicit Rest(Object* part);

        Handle<Object> object;
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    void Blend();
    static void Apply(const AnimatorController::Part& part, const Rest& rest, const Offsets& offsets);

    Object& root_;
    const AnimatorController& controller_;
    std::vector<Handle<TwoBoneIk>> reaches_;
    std::vector<Rest> limbs_;
    // One for each of the controller's parts.
    std::vector<Rest> rests_;
    std::vector<Offsets> offsets_;
    std::vector<Offsets> fading_from_;
    float fade_seconds_ = 0;
    float faded_seconds_ = 0;
};

}  // namespace holdout
