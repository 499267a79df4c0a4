#pragma once

#include "engine/core/component.h"

namespace holdout {

/// The light that comes from all around, the haze and the backdrop. The three lights are amounts, not screen colours.
struct Atmosphere {
    Color SkyColor{0.30F, 0.38F, 0.58F};
    Color GroundTint{1.13F, 0.74F, 0.48F};     ///< What the ground makes of the sky's light as it throws it back.
    Color NightColor{0.018F, 0.028F, 0.075F};  ///< The least that the sky ever gives: the place's own night.
    Color FogColor = Color::Hex(0x2C4A62);
    float FogStart = 95;
    float FogEnd = 230;
    float Vignette = 0.85F;

    Color SkyTop = Color::Hex(0x1C2150);
    Color Horizon = Color::Hex(0x7A5A9C);
    Color SkyBottom = Color::Hex(0x2A2C58);
    Color Afterglow = Color::Hex(0xFFA070, 0.55F);
    float Stars = 1;

    static void Describe(Description<Atmosphere>& d);
};

/// A scene's atmosphere. The newest one counts, so a scene that is loaded beside another can set the mood of both.
class Ambience final : public Component {
public:
    Atmosphere atmosphere;

    static void Describe(Description<Ambience>& d) { d.Embed(&Ambience::atmosphere); }

    static Ambience* Newest(World& world);
    /// The atmosphere that the world is drawn in, to change it. A scene without one is given the usual one.
    static Atmosphere& Of(World& world);
};

}  // namespace holdout
