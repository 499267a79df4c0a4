#pragma once

#include "engine/core/component.h"

namespace holdout {

class ZombiesScr;

/// A cocoon: for a while it is one more spawn point, and pays the zombie that laid it for all that hatch.
class CoconScr final : public Component {
public:
    float CoconTimer = 180;  ///< Seconds of life left.
    Handle<ZombiesScr> ownerZombieScr;

    static void Describe(Description<CoconScr>& d);

private:
    void Update() override;
};

/// A new cocoon, with its puff, among the spawn points.
CoconScr& CreateCocoon(App& app, Vec3 position);

}  // namespace holdout
