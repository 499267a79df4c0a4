#pragma once

#include "desktop/render/ground_painting.h"
#include "desktop/render/lighting.h"

namespace holdout {

/// Draws the ground as tiles that are fine enough to be lit at their corners.
class GroundDrawer {
public:
    GroundDrawer(Shaders& shaders, QuadDrawer& quads, SolidDrawer& solids);

    /// Paints the ground if it is a new one, or if its lightmap has been switched.
    void Prepare(App& app, const Ground& ground, Vec3 baked_sun);
    void Draw(const Stage& stage, const Lighting& lighting);

private:
    Shaders& shaders_;
    GroundPainting painting_;
    std::weak_ptr<const void> painted_;
    bool painted_baked_ = false;
    GlVertexArray layout_;
    GlBuffer corners_;
    GlBuffer indices_;
    GlBuffer tiles_;
};

}  // namespace holdout
