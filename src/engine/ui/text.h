#pragma once

#include <optional>
#include <string>

#include "engine/ui/rect.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace holdout {

/// Outlined rich text that wraps, and shrinks when it must, to fit its object's rectangle.
/// Setting `Value` to what it already is costs nothing, so a label may be written every frame.
class Text final : public Widget {
public:
    std::string Value;
    float Size = 24;
    /// The size down to which it shrinks; 60 % of `Size` unless given.
    std::optional<float> MinSize;
    holdout::Color Color;
    /// Makes the letters run from `Color` at their top to this at their foot.
    std::optional<holdout::Color> BottomColor;
    std::optional<float> Outline;
    std::optional<holdout::Color> OutlineColor;
    holdout::Align Align = Align::Center;
    Edges Padding;
    bool Wrap = true;
    /// Off, angle brackets are shown as they are.
    bool Rich = true;

    static void Describe(Description<Text>& d);

    /// Without markup.
    std::string Plain() const;
    /// The id of the link under a pixel of the screen.
    std::optional<std::string> LinkAt(Vec2 pixel) const;
    /// The text as it is set in a rectangle of this size, from the inner corner of the padding. Good until the next
    /// call.
    const TextLayout& LayOut(Vec2 size) const;

    void Draw(DrawList& list, const ScreenPose& pose) const override;

private:
    struct Setting {
        Typesetting how;
        Vec2 box;
        TextLayout layout;
    };

    const RichText& Parsed() const;

    mutable std::string parsed_value_;
    mutable RichText parsed_;
    /// The last few, because a text that is to fit is measured in one size and drawn in another.
    mutable std::vector<Setting> settings_;
};

}  // namespace holdout
