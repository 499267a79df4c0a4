#pragma once

#include "engine/core/component.h"

namespace holdout {

/// The warden's sphere, on a hidden child of the zombie. While shown it swallows the heroes' bullets and flying
/// spells, and pays every second; then it hides itself.
class SpheromancerShield final : public Component {
public:
    float timer = 0;  ///< The seconds it lasts.
    int coinsPerSecond = 0;

    static void Describe(Description<SpheromancerShield>& d);

private:
    void OnEnable() override { Run(Hold()); }
    void OnTriggerEnter(Collider& other) override;
    Routine Hold();
    void Pay();
};

}  // namespace holdout
