/*
 * Shows a sprite in one of three ways: as a solid model, as a sign facing the camera, or as a glow
 * when there is no sprite. The stage is asked for a model first, because such a sprite is set as
 * well.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/stage.h"

namespace holdout {

void SpriteRenderer::Describe(Description<SpriteRenderer>& d) {
    d.Base<Drawable>();
    d.Field("Sprite", &SpriteRenderer::sprite);
    d.Field("Color", &SpriteRenderer::color);
    d.Field("Size", &SpriteRenderer::size);
}

void SpriteRenderer::Draw(Stage& stage) const {
    const Vec3 scale = Self().Scale() * size;
    if (const Model* model = stage.ModelOf(sprite)) {
        Material material;
        material.Tint = color;
        material.Glow = 1;
        stage.AddProp(*model, PoseMatrix(Position(), Self().Rotation(), scale), material, Stage::Shade::None);
    } else if (sprite) {
        // Signs and glows take their width from the x scale alone.
        stage.AddSign({.position = Position(), .size = scale.x, .color = color, .sprite = &sprite});
    } else {
        stage.AddGlow(Position(), scale.x / 2, color);
    }
}

}  // namespace holdout
