#pragma once

#include <vector>

#include "desktop/render/shaders.h"
#include "engine/graphics/ambience.h"
#include "engine/graphics/view.h"

namespace holdout {

class Stage;

/// How one picture is seen and lit: the numbers that all the shaders of the world share.
struct Lighting {
    View view;
    Atmosphere atmosphere;
    Vec3 to_sun = kUp;
    Vec3 sunlight{0};
    float floor_height = 0;  ///< Models darken towards it.
    std::vector<Vec4> lamps;
    std::optional<Mat4> shadow_projection;

    /// The lights of `world`, with those of its lamps that are nearest to what `view` looks at.
    static Lighting Of(World& world, const View& view, const Stage& stage, size_t most_lamps);

    /// Where the middle of the view meets the ground, within reason.
    Vec3 Focus() const;
    Vec3 SkyLight() const;
    /// The haze is lit by the sky, and goes dark with it.
    Vec3 FogColor() const;

    /// Switches to the variant of a shader that this light needs, and hands it the numbers.
    const GlProgram& Use(Shaders& shaders, Shader shader, bool blended = false) const;
};

inline Vec3 ToVec3(Color color) { return {color.r, color.g, color.b}; }
inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace holdout
