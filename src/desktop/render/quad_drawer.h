#pragma once

#include <span>

#include "desktop/render/shaders.h"
#include "engine/graphics/stage.h"

namespace holdout {

/// Draws squares whose corners the shader works out from a few numbers each.
class QuadDrawer {
public:
    explicit QuadDrawer(Shaders& shaders) : shaders_(shaders) {}

    /// With the program in use, one square for every `attributes` of the numbers.
    void Draw(std::span<const Vec4> numbers, GLuint attributes);
    void DrawGlows(std::span<const Stage::Glow> glows, const View& view);
    /// Soft dark patches on the ground under the things with that kind of shade.
    void DrawFootprints(const Stage& stage, Stage::Shade shade, const Mat4& projection, Vec3 to_sun);

private:
    void DrawDiscs(std::span<const Vec4> discs, const Mat4& projection, Quat facing, float lift);

    Shaders& shaders_;
    GlBuffer buffer_;
    GlVertexArray layout_;
};

}  // namespace holdout
