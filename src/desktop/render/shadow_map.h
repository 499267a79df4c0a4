#pragma once

#include "desktop/render/lighting.h"
#include "desktop/render/solid_drawer.h"

namespace holdout {

/// What the sun sees of the part of the world that is in view.
class ShadowMap {
public:
    ShadowMap();

    /// Draws the casters and binds the result to the shaders' shadow unit. Returns the sun's projection.
    Mat4 Draw(const Stage& stage, const Lighting& lighting, Shaders& shaders, SolidDrawer& solids);

private:
    GlTexture depth_;
    GlFramebuffer framebuffer_;
};

}  // namespace holdout
