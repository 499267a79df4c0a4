#pragma once

#include "engine/core/component.h"

namespace holdout {

/// Makes a zombie a boss: every half a minute it drops a rocket on each of the five nearest heroes.
class ZombieBossScript final : public Component {
private:
    void Start() override { Run(Bombard()); }
    Routine Bombard();
    Routine Volley();
    bool MayFire() const;
};

}  // namespace holdout
