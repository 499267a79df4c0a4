#pragma once

#include <string>

#include "engine/graphics/drawable.h"

namespace holdout {

/// Rich text that stands in the world and faces the camera.
class WorldText final : public Drawable {
public:
    std::string text;
    Color color;
    float size = 2;  ///< The height of a line, in the world's units.

    static void Describe(Description<WorldText>& d);

    void Draw(Stage& stage) const override;
};

}  // namespace holdout
