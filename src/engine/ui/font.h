#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/ui/pixels.h"

namespace holdout {

/// A letter's shape as a distance field, from which any size and any outline can be drawn. Alpha is a half on
/// the letter's edge, and reaches 0 and 1 at `kSpread` pixels outside and inside it.
struct GlyphField {
    static constexpr int kEm = 48;
    static constexpr int kSpread = 9;

    Pixels pixels;
    Vec2 corner{0};  ///< From the pen on the baseline to the picture's top left corner.
};

/// The game's typeface and the colour emoji. Needs no graphics, so text measures the same in a test as in a window.
class Font {
public:
    /// Throws, naming the package to install, when either font is missing.
    Font();
    ~Font();

    bool HasLetter(char32_t letter) const;
    bool HasEmoji(char32_t emoji) const;

    /// How far the pen moves after `letter` at size 1.
    float Advance(char32_t letter) const;

    GlyphField Glyph(char32_t letter) const;

    /// The emoji at the one size that its font has; empty when there is no such emoji.
    Pixels Emoji(char32_t emoji) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace holdout
