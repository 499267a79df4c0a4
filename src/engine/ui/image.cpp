/*
 * Draws a sprite, or a plain coloured rectangle, over the share of its object's area that Fill
 * gives.
 */
#include "engine/ui/image.h"

#include "engine/ui/draw_list.h"

namespace holdout {

void Image::Describe(Description<Image>& d) {
    d.Field("Sprite", &Image::Sprite);
    d.Field("Color", &Image::Color);
    d.Field("Fill", &Image::Fill);
    d.Field("Radial", &Image::Radial);
    d.Field("Covers", &Image::Covers);
    d.Field("Blocks", &Image::Blocks);
}

void Image::DrawUnder(DrawList& list, const ScreenPose& pose) const {
    if (Fill <= 0 || (!Sprite && Color == holdout::Color())) return;
    const float share = Clamp01(Fill);
    // A straight fill narrows the rectangle: at 0.25, a width of 200 becomes 50. A radial one
    // keeps the full size and passes its share on as the sweep.
    const Vec2 shown = pose.size * Vec2(Radial ? 1 : share, 1);
    list.AddSprite(Sprite, pose.Part({Vec2(0), shown}),
                   {.color = Color, .sweep = Radial ? share : 1, .covers = Covers});
}

}  // namespace holdout
