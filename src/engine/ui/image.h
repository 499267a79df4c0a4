#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace holdout {

/// Shows a sprite in its object's rectangle. A plate stretches; an icon keeps its proportions.
class Image final : public Widget {
public:
    holdout::Sprite Sprite;
    /// Multiplies the sprite's colours. Without a sprite, any colour but plain white is drawn as a rectangle.
    holdout::Color Color;
    /// The share that is shown: from the left, or with `Radial` as a clock's sector that ends at twelve.
    float Fill = 1;
    bool Radial = false;
    /// Makes a photo fill the rectangle and lose its edges.
    bool Covers = false;
    /// Keeps the pointer from whatever lies behind it.
    bool Blocks = false;

    static void Describe(Description<Image>& d);

    void DrawUnder(DrawList& list, const ScreenPose& pose) const override;
    bool CatchesPointer() const override { return Blocks; }
};

}  // namespace holdout
