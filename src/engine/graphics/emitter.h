#pragma once

#include <vector>

#include "engine/graphics/model_ref.h"
#include "engine/graphics/range.h"
#include "engine/ui/sprite.h"

namespace holdout {

/// One particle at one moment, relative to where its system was.
struct Particle {
    Vec3 position{0};
    float fall = 0;  ///< How far gravity has pulled it, which is down however the system is turned.
    Quat rotation = kNoRotation;
    float size = 0;
    Color color;
};

/// One kind of particle and how it flies; docs/models.md explains the fields.
struct Emitter {
    ModelRef model;
    Sprite sprite;
    bool Lit = false;
    bool Additive = false;

    int Burst = 0;
    float Rate = 0;
    float Delay = 0;
    float Duration = 0;

    Vec3 Offset{0};
    float Radius = 0;
    bool Ring = false;
    Vec3 Direction = kUp;
    float Spread = 0;
    Range Speed;
    float Gravity = 0;
    float Drag = 0;
    float Orbit = 0;
    float Spin = 0;
    bool Align = false;
    bool Trail = false;

    Range Life{Vec2(1)};
    Range Size{Vec2(1)};
    float Grow = 1;
    bool Shrink = true;
    std::vector<Color> Colors;

    static void Describe(Description<Emitter>& d);

    /// Particle number `index` at `age` seconds; none once its life is over. The same seed always gives the same
    /// flight.
    std::optional<Particle> Fly(int index, float age, uint32_t seed) const;
};

}  // namespace holdout
