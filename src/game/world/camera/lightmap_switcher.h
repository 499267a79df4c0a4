#pragma once

#include <vector>

#include "engine/core/component.h"

namespace holdout {

class Drawable;

/// Turns a level to night. It remembers which of the scenery had its light baked in.
class LightmapSwitcher final : public Component {
public:
    /// Darkness, or the blue glow in which zombies and owls see.
    static void SetNight(World& world, bool IsNightVision);
    /// Brings the baked light back; the sun and the sky stay as they are.
    static void SetDay(World& world);

    static void Describe(Description<LightmapSwitcher>& d);

private:
    struct Baked {
        Handle<Drawable> scenery;
        int lightmap;
    };

    void SwitchLightmapsOff();
    void RestoreLightmaps();

    std::vector<Baked> baked_;
};

}  // namespace holdout
