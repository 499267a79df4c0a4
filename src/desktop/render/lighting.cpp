/*
 * Collects how one picture is seen and lit, and passes it to a shader as uniforms. Of fills in the
 * view, the atmosphere, the sun and the nearest lamps, but leaves the floor height and the shadow
 * projection at their defaults. Those have to be set before Use, which picks the shader's variant
 * by whether there are shadows and lamps.
 */
#include "desktop/render/lighting.h"

#include "engine/graphics/light.h"
#include "engine/graphics/stage.h"

namespace holdout {
namespace {

// Of packs each lamp into this many vec4s and Use divides by it to count them, so both must change
// together.
constexpr int kNumbersPerLamp = 3;

// Squaring approximates the step from a display colour to linear light: a channel of 0.5 at
// intensity 2 gives 0.5.
Vec3 AmountOf(const Light& light) { return ToVec3(light.color) * ToVec3(light.color) * light.intensity; }

std::vector<const Light*> LampsInView(World& world, const Stage& stage) {
    std::vector<const Light*> lamps;
    for (const Light& light : world.All<Light>()) {
        const bool is_lamp = light.IsEnabled() && light.type != LightType::Directional && light.intensity > 0;
        if (is_lamp && stage.Sees(light.Position(), light.range)) lamps.push_back(&light);
    }
    return lamps;
}

}  // namespace

Lighting Lighting::Of(World& world, const View& view, const Stage& stage, size_t most_lamps) {
    Lighting lighting;
    lighting.view = view;
    if (const Ambience* ambience = Ambience::Newest(world)) lighting.atmosphere = ambience->atmosphere;
    if (const Light* sun = Light::Sun(world)) {
        lighting.to_sun = -sun->Self().Forward();
        lighting.sunlight = AmountOf(*sun);
    }
    std::vector<const Light*> lamps = LampsInView(world, stage);
    const Vec3 focus = lighting.Focus();
    // Sorted by the gap between the focus and the edge of the lamp's reach. A lamp 35 away with a
    // range of 30 comes before one 12 away with a range of 5. The sort has to precede the cut
    // below.
    std::ranges::sort(lamps, {},
                      [focus](const Light* lamp) { return glm::distance(lamp->Position(), focus) - lamp->range; });
    lamps.resize(std::min(lamps.size(), most_lamps));
    for (const Light* lamp : lamps) {
        // No cosine is below -1, so this value cannot be mistaken for a real cone.
        constexpr float kNoCone = -2;
        const float cone = lamp->type == LightType::Spot ? std::cos(lamp->spotAngle / 2 * kDegToRad) : kNoCone;
        lighting.lamps.insert(lighting.lamps.end(),
                              {{lamp->Position(), lamp->range}, {AmountOf(*lamp), 0}, {lamp->Self().Forward(), cone}});
    }
    return lighting;
}

Vec3 Lighting::Focus() const {
    constexpr float kNearest = 25;
    constexpr float kFarthest = 150;
    const Vec3 forward = view.rotation * kForward;
    // The way along the view to height zero: from 20 up with a slope of -0.5 it is 40. A level or
    // rising view never gets there and takes the farthest distance.
    const float distance = forward.y < 0 ? view.eye.y / -forward.y : kFarthest;
    return view.eye + forward * std::clamp(distance, kNearest, kFarthest);
}

// The night colour is a floor for each channel, so the light does not fall to black with the sky.
Vec3 Lighting::SkyLight() const { return glm::max(ToVec3(atmosphere.SkyColor), ToVec3(atmosphere.NightColor)); }

Vec3 Lighting::FogColor() const {
    constexpr float kDaySky = 0.3F;
    // Green stands in for brightness. At 0.3 or more the fog keeps its full colour; at 0.075 it is
    // halved.
    return ToVec3(atmosphere.FogColor) * std::sqrt(Clamp01(SkyLight().y / kDaySky));
}

const GlProgram& Lighting::Use(Shaders& shaders, Shader shader, bool blended) const {
    // Uniforms go to the program in use, so this has to come first.
    const GlProgram& program = shaders.Use(shader, {shadow_projection.has_value(), !lamps.empty(), blended});
    program.Set("viewProjection", view.Projection());
    program.Set("eye", view.eye);
    program.Set("toSun", to_sun);
    program.Set("sunLight", sunlight);
    program.Set("skyLight", SkyLight());
    program.Set("groundLight", SkyLight() * ToVec3(atmosphere.GroundTint));
    program.Set("floorHeight", floor_height);
    program.Set("fogColor", FogColor());
    program.Set("fogRange", Vec2(atmosphere.FogStart, atmosphere.FogEnd));
    program.Set("vignette", Vec3(2.0F / view.screen, atmosphere.Vignette));
    program.Set("lampCount", static_cast<int>(lamps.size()) / kNumbersPerLamp);
    program.Set("lamps", lamps);
    program.Set("shadowMap", Shaders::kShadowUnit);
    if (shadow_projection) program.Set("shadowProjection", *shadow_projection);
    return program;
}

}  // namespace holdout
