#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/model_ref.h"
#include "engine/graphics/range.h"
#include "engine/graphics/region.h"

namespace holdout {

/// Models strewn over a part of the ground; docs/levels.md explains the fields.
struct Sowing {
    std::vector<ModelRef> Models;
    Region region;
    std::string On;
    float Margin = 1;
    float Spacing = 10;
    float Chance = 1;
    Range Scale{Vec2(0.85F, 1.2F)};
    Range Turn{Vec2(0, 360)};

    static void Describe(Description<Sowing>& d);
};

/// Grass, stones and whole forests on the `Ground` of the same object, without objects or colliders. They are placed
/// when first drawn, always alike, and merged into a model for each plot of land.
class Scatter final : public Drawable {
public:
    std::vector<Sowing> Sowings;

    Scatter() { LightmapIndex = 0; }
    static void Describe(Description<Scatter>& d);

    void Draw(Stage& stage) const override;

private:
    struct Growth;

    mutable std::shared_ptr<const Growth> growth_;
};

}  // namespace holdout
