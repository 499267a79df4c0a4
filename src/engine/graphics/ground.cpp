/*
 * Tells which paint shows at a spot and presents the ground for drawing. Draw only leaves a
 * pointer in the stage, so the ground must stay alive while the stage uses it.
 */
#include "engine/graphics/ground.h"

#include "engine/graphics/stage.h"

namespace holdout {

void Paint::Describe(Description<Paint>& d) {
    d.Field("Name", &Paint::Name);
    d.Embed(&Paint::region);
    d.Field("Colors", &Paint::Colors);
    d.Field("Pattern", &Paint::pattern);
    d.Field("Tile", &Paint::Tile);
    d.Field("Rough", &Paint::Rough);
    d.Field("Opacity", &Paint::Opacity);
}

void Ground::Describe(Description<Ground>& d) {
    d.Base<Drawable>();
    d.Field("Size", &Ground::Size);
    d.Field("Colors", &Ground::Colors);
    d.Field("Outskirts", &Ground::Outskirts);
    d.Field("Paints", &Ground::Paints);
}

bool Ground::Shows(std::string_view paint, Vec2 point, float margin) const {
    for (auto layer = Paints.rbegin(); layer != Paints.rend(); ++layer) {
        if (layer->Opacity < 1) continue;
        const float distance = layer->region.Distance(point);
        // The topmost opaque paint near the point decides. With a margin of 2, a distance of -3
        // lies wholly inside it, -1 or 1 straddles its edge and matches no name, and 5 leaves the
        // question to the layer below.
        if (distance < margin) return !paint.empty() && layer->Name == paint && distance <= -margin;
    }
    return paint.empty();
}

void Ground::Draw(Stage& stage) const { stage.ground = this; }

}  // namespace holdout
