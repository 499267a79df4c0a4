#pragma once

#include "engine/core/component.h"

namespace holdout {

class Stage;

/// Anything that shows in the world. It is drawn while it is enabled and its object is active.
class Drawable : public Component {
public:
    static constexpr int kNoLightmap = -1;

    /// With a lightmap, its shade is painted into the ground once. That is for scenery that never moves.
    int LightmapIndex = kNoLightmap;

    static void Describe(Description<Drawable>& d) { d.Field("LightmapIndex", &Drawable::LightmapIndex); }

    bool IsBaked() const { return LightmapIndex != kNoLightmap; }

    /// Also called in templates, for their thumbnails.
    virtual void Draw(Stage& stage) const = 0;
};

}  // namespace holdout
