#pragma once

#include "engine/core/component.h"

namespace holdout {

enum class LightType { Directional, Point, Spot };
constexpr auto EnumNames(LightType /*type*/) {
    return std::to_array<std::string_view>({"Directional", "Point", "Spot"});
}

/// The sun or a lamp. The sun and a spot shine along their object's z axis; only the sun casts shadows.
class Light final : public Component {
public:
    LightType type = LightType::Point;
    Color color;
    float intensity = 1;
    float range = 30;
    float spotAngle = 60;

    static void Describe(Description<Light>& d);

    /// The oldest directional light that is running, or null.
    static Light* Sun(World& world);
};

}  // namespace holdout
