#pragma once

#include "engine/core/math.h"
#include "game/state/index/effect.h"

namespace holdout {

class App;
class Object;

/// Shows the effects of the catalogue: `Get<Effects>().Show(Effect::Puff, position)`.
/// Each call gives the new object, which removes itself, or null when there is nothing to show.
class Effects {
public:
    explicit Effects(App& app) : app_(app) {}

    Object* Show(Effect effect, Vec3 position) const;
    Object* ShowAbove(Effect effect, const Object& object, float height) const;
    /// The ammunition refill, turned as a station's healing is, with which it was drawn.
    Object* ShowRefillAbove(const Object& object, float height) const;
    /// One of the interface effects, over a button or a counter.
    Object* ShowOnCanvas(Effect effect, const Object& element) const;
    /// The common explosion, with its sound.
    Object* Explode(Vec3 position) const;

private:
    Object* Create(const Object* effect, Vec3 position) const;

    App& app_;
};

}  // namespace holdout
