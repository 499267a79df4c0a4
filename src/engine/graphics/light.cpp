/*
 * Lists a light's fields by name and picks the sun: disabling the first directional light passes
 * the role to the next one.
 */
#include "engine/graphics/light.h"

namespace holdout {

void Light::Describe(Description<Light>& d) {
    d.Field("Type", &Light::type);
    d.Field("Color", &Light::color);
    d.Field("Intensity", &Light::intensity);
    d.Field("Range", &Light::range);
    d.Field("SpotAngle", &Light::spotAngle);
}

Light* Light::Sun(World& world) {
    for (Light& light : world.All<Light>()) {
        if (light.IsEnabled() && light.type == LightType::Directional) return &light;
    }
    return nullptr;
}

}  // namespace holdout
