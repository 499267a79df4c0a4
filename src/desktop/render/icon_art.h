#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/pixels.h"
#include "engine/ui/sprite.h"

/// The steps that turn an emoji, a thumbnail or a symbol into an icon.
namespace holdout {

/// The symbol on a transparent square.
Pixels DrawSymbol(const Symbol& symbol, int side);

/// Without the transparent margin.
Pixels Trimmed(const Pixels& picture);

/// Each new pixel is the average of the old ones under it.
Pixels Resized(const Pixels& picture, glm::ivec2 size);

/// With a line of `ink` all round and a little more underneath, on a canvas that is `OutlineMargin` larger on every
/// side.
Pixels Outlined(const Pixels& picture, float width, Color ink);
int OutlineMargin(float width);

}  // namespace holdout
