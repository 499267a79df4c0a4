#pragma once

#include "desktop/render/quad_drawer.h"
#include "desktop/render/solid_drawer.h"

namespace holdout {

struct Paint;

/// The picture of a level's whole floor: its paints, and the shade of the scenery that stands on it.
class GroundPainting {
public:
    GroundPainting(Shaders& shaders, QuadDrawer& quads, SolidDrawer& solids);

    /// Paints the ground of `world`, a stage that holds everything. The alpha channel takes the scenery's shadows, for
    /// pictures without a shadow map; they are left out unless `to_sun` points above the horizon.
    void Repaint(const Stage& world, Vec3 to_sun);
    const GlTexture& Texture() const { return texture_; }

private:
    void PaintBase(const Ground& ground);
    void PaintLayer(const Paint& paint, float size);
    void PaintShade(const Stage& world, Vec3 to_sun);

    Shaders& shaders_;
    QuadDrawer& quads_;
    SolidDrawer& solids_;
    GlTexture texture_;
    GlFramebuffer framebuffer_;
};

}  // namespace holdout
