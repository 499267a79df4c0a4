/*
 * Describes the fields of a text and, when drawn, hands the stage a sign whose size follows the
 * object's vertical scale; an empty text adds none.
 */
#include "engine/graphics/world_text.h"

#include "engine/graphics/stage.h"

namespace holdout {

void WorldText::Describe(Description<WorldText>& d) {
    d.Base<Drawable>();
    d.Field("Text", &WorldText::text);
    d.Field("Color", &WorldText::color);
    d.Field("Size", &WorldText::size);
}

void WorldText::Draw(Stage& stage) const {
    if (!text.empty())
        stage.AddSign({.position = Position(), .size = size * Self().Scale().y, .color = color, .text = text});
}

}  // namespace holdout
