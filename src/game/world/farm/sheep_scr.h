#pragma once

#include "engine/core/component.h"
#include "game/world/replica_motion.h"

namespace holdout {

class Animator;
class FarmScr;

/// A sheep: it walks to the plot that it is sent to, and harvests or waters it. Guests show a copy.
class SheepScr final : public Component, public ReplicaMotion {
public:
    Handle<Animator> _Animator;
    bool IsWalking = false;

    void SendTo(FarmScr& plot);
    /// The plot it holds on to, which no other sheep is sent to. Without one it walks on to where it was sent.
    const FarmScr* Target() const;
    /// Does one job on its plot, if it stands there and has rested.
    void Work();

    static void Describe(Description<SheepScr>& d);

private:
    void Start() override;
    void Update() override;

    void Walk();
    void Animate();

    Handle<FarmScr> plot_;
    Vec3 destination_{0};
    float walk_speed_ = 0;
    int rest_frames_ = 0;
};

}  // namespace holdout
