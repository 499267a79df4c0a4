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

/// How high above a cocoon its puff shows, where the host makes it at a guest's word or a guest learns of it.
inline constexpr float kCocoonPuffHeight = 3;

/// A new cocoon, with its puff so high above it, among the spawn points.
CoconScr& CreateCocoon(App& app, Vec3 position, float puff_height = kCocoonPuffHeight);

}  // namespace holdout
