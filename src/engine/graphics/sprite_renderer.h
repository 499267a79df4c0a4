#pragma once

#include "engine/graphics/drawable.h"
#include "engine/ui/sprite.h"

namespace holdout {

/// A sprite in the world. An emoji faces the camera, a model's sprite is that model, and no sprite is a soft glow.
class SpriteRenderer final : public Drawable {
public:
    Sprite sprite;
    Color color;
    float size = 1;  ///< An emoji's or a glow's width; a model's scale.

    static void Describe(Description<SpriteRenderer>& d);

    void Draw(Stage& stage) const override;
};

}  // namespace holdout
