#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/sprite.h"

namespace holdout {

class Font;
struct Theme;
struct TextLayout;

/// Where something lies on the screen and how it is shaded. Its own units start at its top left corner.
struct ScreenPose {
    Vec2 centre{0};   ///< Pixels from the top left of the screen.
    Vec2 size{0};     ///< In its own units.
    Vec2 scale{1};    ///< Pixels to one of its units.
    float angle = 0;  ///< Radians, clockwise.
    Box clip = Box::Around(Vec2(0), Vec2(1e6f));
    float opacity = 1;
    float brightness = 1;
    float saturation = 1;
    float sunk = 0;  ///< How far its plate is pressed into its lip.

    Box Area() const { return {Vec2(0), size}; }
    Vec2 ToScreen(Vec2 own) const;
    Vec2 FromScreen(Vec2 pixel) const;
    /// The pixels that it covers, leaving its angle and its clip aside.
    Box OnScreen() const { return Box::Around(centre, glm::abs(size * scale)); }
    /// The pose of a part of it.
    ScreenPose Part(Box own) const;
};

/// The one thing that a painter draws. All its measures are in pixels.
struct Quad {
    struct Rounded {
        float radius = 0;
        float border = 0;
        Color borderColor{};
        float blur = 0;
        float sweep = 1;  ///< The share of a full turn that is drawn, ending at twelve o'clock.
    };
    /// The quad is the letter's em square, standing on the baseline.
    struct Glyph {
        char32_t letter = 0;
        float grow = 0;
    };
    struct Picture {
        Sprite sprite;
        bool covers = false;  ///< Fills the quad and loses its edges, instead of fitting inside.
        float saturation = 1;
    };
    using Paint = std::variant<Rounded, Glyph, Picture>;

    Vec2 centre{0};
    Vec2 size{0};
    float angle = 0;
    Box clip;
    Gradient color;
    Paint paint;
};

struct SpriteStyle {
    Color color{};
    float sweep = 1;
    bool covers = false;
};

struct TextStyle {
    Color color{};
    std::optional<Color> bottomColor{};
    std::optional<float> outline{};  ///< In proportion to the size unless given.
    std::optional<Color> outlineColor{};
};

/// A picture of the interface, as quads from back to front. Building one needs no graphics.
class DrawList {
public:
    DrawList(const Font& font, const Theme& theme) : font_(&font), theme_(&theme) {}

    /// No sprite is a plain rectangle.
    void AddSprite(const Sprite& sprite, const ScreenPose& pose, const SpriteStyle& style = {});
    void AddText(const TextLayout& text, const ScreenPose& pose, const TextStyle& style = {});

    /// For things in the world, once they are projected: pixels from the top left, and degrees clockwise.
    void AddSprite(const Sprite& sprite, Vec2 centre, Vec2 size, float degrees, Color color);
    void AddText(std::string_view markup, Vec2 centre, float size, Color color);

    std::span<const Quad> Quads() const { return quads_; }
    const Font& GetFont() const { return *font_; }
    const Theme& GetTheme() const { return *theme_; }

private:
    void Add(const ScreenPose& pose, Box area, Gradient color, Quad::Paint paint);
    void AddPlate(const Plate& plate, const ScreenPose& pose, const SpriteStyle& style);
    void AddOutlines(const TextLayout& text, const ScreenPose& pose, const TextStyle& style);

    const Font* font_;
    const Theme* theme_;
    std::vector<Quad> quads_;
};

}  // namespace holdout
