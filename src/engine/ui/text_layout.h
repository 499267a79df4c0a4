#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/rich_text.h"

namespace holdout {

class Font;

/// How a text is set in its box.
struct Typesetting {
    float size = 24;
    float minSize = 0;  ///< The size to which a text shrinks before it is cut off. At `size` or above it never shrinks.
    Vec2 align{0.5f};   ///< 0 is left or top, 1 right or bottom.
    bool wrap = true;

    bool operator==(const Typesetting&) const = default;
};

struct PlacedLetter {
    Letter letter;
    Vec2 pen{0};  ///< On the baseline, from the top left corner of the box.
    float width = 0;
    bool isEmoji = false;
};

/// A text broken into lines and fitted into a box: at the largest size that fits, or else cut short with an ellipsis.
struct TextLayout {
    /// A side of the box that sets no limit. The text is then aligned within its own extent.
    static constexpr float kUnbounded = 1e6f;

    std::vector<PlacedLetter> letters{};
    float size = 0;
    Vec2 extent{0};
    bool isCutOff = false;

    static TextLayout Fit(const RichText& text, const Font& font, const Typesetting& setting, Vec2 box);

    /// The area that a letter takes, from the top left corner of the box.
    Box CellOf(const PlacedLetter& placed) const;
};

}  // namespace holdout
