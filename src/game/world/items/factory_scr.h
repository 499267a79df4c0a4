#pragma once

#include "engine/core/component.h"
#include "game/state/money.h"

namespace holdout {

/// Turns resources into others, in cycles. Every factory works for every hero: each device runs its own copy
/// on its own player's stock.
class FactoryScr final : public Component {
public:
    Money ResourcesToNeed;
    Money ResourcesToMake;
    float TimeMaxSec = 5;  ///< A cycle for one hero. Only gems come as quickly to a party.
    Handle<Object> ObjectWithAnimator;

    /// The last resource that it makes, by which it is stopped.
    Resource Product() const;
    bool Makes(Resource resource) const { return ResourcesToMake[resource] > 0; }
    bool IsStopped() const;
    bool Lacks(Resource resource) const;
    /// It has all it needs and is not stopped.
    bool IsHasResources() const;
    /// What it adds to a resource in a second of its base cycle; negative for what it uses up.
    float BalanceOf(Resource resource) const;

    static void Describe(Description<FactoryScr>& d);

private:
    void Start() override;
    void Update() override;

    int BaseFrames() const { return static_cast<int>(TimeMaxSec * kFramesPerSecond); }
    void ApplyTycoon();
    void BeginCycle();
    void GiveGemsToZombiePlayers() const;

    int frames_left_ = 0;
};

}  // namespace holdout
