#pragma once

#include "engine/core/component.h"

namespace holdout {

/// A zombie's corpse: a ragdoll that flashes, lies for a while, sinks into the ground and is gone.
class ZombieDieScr final : public Component {
public:
    Handle<Object> DieBone;  ///< Takes the push of the killing blow.
    Handle<Object> ZombieModel;
    Vec3 MoveDown{0, -0.05F, 0};  ///< Each frame, while it sinks.

    /// Takes the looks, size and pose of the living model, bone by bone of the same name, and is thrown from there.
    void Fall(Object& living_model, Vec3 impulse);

    static void Describe(Description<ZombieDieScr>& d);

private:
    void Start() override { Run(Decay()); }
    Routine Decay();
};

}  // namespace holdout
