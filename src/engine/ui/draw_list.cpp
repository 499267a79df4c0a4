/*
 * Turns sprites, plates and text into a flat list of quads in pixels. Callers give areas in an
 * object's own units, and each route ends in Add, which maps the area to the screen, shades its
 * colour and appends it. The order of calls is therefore the order of layers, from back to front.
 * The list holds its font and theme by pointer, so both must outlive it.
 */
#include "engine/ui/draw_list.h"

#include <cmath>

#include "engine/ui/text_layout.h"
#include "engine/ui/theme.h"

namespace holdout {
namespace {

constexpr float kShadowBlur = 6;
constexpr float kShadowDrop = 3;

// These are in units of the text's size.
constexpr float kOutline = 0.075f;
constexpr float kUnderlineDrop = 0.1f;
constexpr float kUnderlineWidth = 0.07f;
constexpr float kInlinePicture = 1.12f;
constexpr float kWorldTextWidth = 14;

constexpr float kThinnestOutline = 1.3f;
constexpr float kOutlineDrop = 0.9f;  // of the outline's width

// As y grows downward, a positive angle turns clockwise: a quarter turn takes (1, 0) to (0, 1),
// which lies below.
Vec2 Turned(Vec2 point, float angle) {
    if (angle == 0) return point;
    return {point.x * std::cos(angle) - point.y * std::sin(angle),
            point.x * std::sin(angle) + point.y * std::cos(angle)};
}

Gradient Plain(Color color) { return {color, color}; }

Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

Color Shaded(Color color, const ScreenPose& pose) {
    // The weights add up to 1, so greys keep their value at any saturation. Pure red at saturation
    // 0.3 becomes 0.51, 0.21, 0.21 before brightness.
    const float grey = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    const auto shade = [&](float channel) { return std::lerp(grey, channel, pose.saturation) * pose.brightness; };
    return {shade(color.r), shade(color.g), shade(color.b), color.a * pose.opacity};
}

/// Lengths that have no direction, such as a radius, follow the smaller of the two scales.
float PixelsPerUnit(const ScreenPose& pose) { return std::min(std::abs(pose.scale.x), std::abs(pose.scale.y)); }

bool IsPicture(const PlacedLetter& placed) { return placed.isEmoji || placed.letter.sprite != Letter::kNone; }

bool HasShape(const PlacedLetter& placed) { return !IsPicture(placed) && placed.letter.code != U' '; }

// The pen is on the baseline, at the square's bottom left corner.
Box EmSquare(const PlacedLetter& placed, float size) { return Box::At(placed.pen - Vec2(0, size), Vec2(size)); }

/// A colour from the markup replaces the text's own, but still fades with it.
Gradient InkOf(const Letter& letter, const TextStyle& style) {
    if (letter.color) return Plain(letter.color->WithAlpha(letter.color->a * style.color.a));
    return {style.color, style.bottomColor.value_or(style.color).WithAlpha(style.color.a)};
}

}  // namespace

// Scaling comes before turning, so FromScreen must undo the turn first.
Vec2 ScreenPose::ToScreen(Vec2 own) const { return centre + Turned((own - size / 2.f) * scale, angle); }

Vec2 ScreenPose::FromScreen(Vec2 pixel) const { return Turned(pixel - centre, -angle) / scale + size / 2.f; }

// Scale, angle, clip and shading carry over, so the part turns and fades with the whole.
ScreenPose ScreenPose::Part(Box own) const {
    ScreenPose part = *this;
    part.centre = ToScreen(own.Centre());
    part.size = own.Size();
    return part;
}

void DrawList::AddSprite(const Sprite& sprite, const ScreenPose& pose, const SpriteStyle& style) {
    if (const auto* plate = sprite.As<Plate>()) return AddPlate(*plate, pose, style);
    if (!sprite) return Add(pose, pose.Area(), Plain(style.color), Quad::Rounded{.sweep = style.sweep});
    // Shading the colour only changes the tint, so the saturation travels with the picture to
    // reach its own pixels.
    Add(pose, pose.Area(), Plain(style.color), Quad::Picture{sprite, style.covers, pose.saturation});
}

void DrawList::AddSprite(const Sprite& sprite, Vec2 centre, Vec2 size, float degrees, Color color) {
    // The scale stays 1, which makes the size count as pixels.
    AddSprite(sprite, {.centre = centre, .size = size, .angle = degrees * kDegToRad}, {.color = color});
}

void DrawList::AddPlate(const Plate& plate, const ScreenPose& pose, const SpriteStyle& style) {
    // Areas go to Add in own units, but the measures inside a paint must already be in pixels.
    const float unit = PixelsPerUnit(pose);
    const Color ink = theme_->Ink;
    // A lip of 5 pressed by 3 leaves 2. As the button has moved down by the same 3, the lip's
    // lower edge stays where it was.
    const float lip = std::max(0.f, plate.lip - pose.sunk);
    const Box face = pose.Area();
    // A negative inset extends the box downward to take in the lip. A face of 100 by 40 with a lip
    // of 5 and an outline of 2 gives a body from (-2, -2) to (102, 47).
    const Box body = face.Inset({.bottom = -lip}).Grown(plate.outline);
    // Half the shorter side is the limit, so a radius of 99 on 100 by 40 becomes 20 and rounds the
    // ends fully.
    const float radius = std::min({plate.radius, pose.size.x / 2, pose.size.y / 2}) * unit;
    const float body_radius = radius + plate.outline * unit;

    // Multiplying the ink by itself darkens it: a channel of 0.4 becomes 0.16.
    const Color shadow = Tinted(ink, ink).WithAlpha(plate.shadow * style.color.a);
    if (plate.shadow > 0)
        Add(pose, body.Moved({0, kShadowDrop}), Plain(shadow),
            Quad::Rounded{.radius = body_radius, .blur = kShadowBlur * unit});
    // The outline is a filled body, and the lip and face drawn after it leave just its rim
    // showing.
    if (plate.outline > 0) Add(pose, body, Plain(ink.WithAlpha(style.color.a)), Quad::Rounded{.radius = body_radius});
    if (lip > 0)
        Add(pose, face.Moved({0, lip}), Plain(Tinted(plate.lipColor, style.color)), Quad::Rounded{.radius = radius});
    // Add shades the gradient but not what is inside the paint, so the border colour is shaded
    // here.
    Add(pose, face, {Tinted(plate.fill.top, style.color), Tinted(plate.fill.bottom, style.color)},
        Quad::Rounded{radius, plate.border * unit, Shaded(Tinted(plate.borderColor, style.color), pose),
                      plate.blur * unit, style.sweep});
}

void DrawList::AddText(const TextLayout& text, const ScreenPose& pose, const TextStyle& style) {
    AddOutlines(text, pose, style);
    for (const PlacedLetter& placed : text.letters) {
        const Letter& letter = placed.letter;
        if (HasShape(placed)) Add(pose, EmSquare(placed, text.size), InkOf(letter, style), Quad::Glyph{letter.code});
        if (IsPicture(placed)) {
            const Box area = Box::Around(text.CellOf(placed).Centre(), Vec2(text.size * kInlinePicture));
            // The text's colour does not tint a picture; only its alpha is passed on.
            AddSprite(placed.isEmoji ? Sprite::FromEmoji(letter.code) : theme_->InlineSprite(letter.sprite),
                      pose.Part(area), {.color = Color().WithAlpha(style.color.a)});
        }
        // Spaces get their stretch too, which keeps a line unbroken between words.
        if (letter.underlined) {
            const Box line =
                Box::At(placed.pen + Vec2(0, text.size * kUnderlineDrop), {placed.width, text.size * kUnderlineWidth});
            Add(pose, line, InkOf(letter, style), Quad::Rounded{});
        }
    }
}

void DrawList::AddText(std::string_view markup, Vec2 centre, float size, Color color) {
    // The text is fitted to a square around the centre, 280 pixels wide at size 20.
    const Vec2 box = Vec2(size * kWorldTextWidth);
    AddText(TextLayout::Fit(RichText::Parse(markup, *theme_), *font_, {size, size}, box),
            {.centre = centre, .size = box}, {.color = color});
}

/// All outlines go under all letters, or one letter's would bite into the next.
void DrawList::AddOutlines(const TextLayout& text, const ScreenPose& pose, const TextStyle& style) {
    // By default, size 20 gives 1.5, while size 12 would give 0.9 and is raised to 1.3. A style
    // that sets 0 turns the outline off.
    const float width = style.outline.value_or(std::max(kThinnestOutline, text.size * kOutline));
    if (width <= 0) return;
    // The two layers overlap, so they fade faster than the letters to keep a fading text from turning dark.
    const Gradient ink =
        Plain(style.outlineColor.value_or(theme_->Ink).WithAlpha(style.color.a * style.color.a * pose.opacity));
    for (const PlacedLetter& placed : text.letters) {
        if (!HasShape(placed)) continue;
        const Quad::Glyph grown{placed.letter.code, width * PixelsPerUnit(pose)};
        // The lower copy makes the outline heavier underneath. Add multiplies by the opacity once
        // more, so at half opacity each copy of an opaque ink has an alpha of 0.25.
        Add(pose, EmSquare(placed, text.size).Moved({0, width * kOutlineDrop}), ink, grown);
        Add(pose, EmSquare(placed, text.size), ink, grown);
    }
}

void DrawList::Add(const ScreenPose& pose, Box area, Gradient color, Quad::Paint paint) {
    // Only the pose's opacity is tested; a colour that is itself transparent still adds a quad.
    if (area.IsEmpty() || pose.opacity <= 0) return;
    quads_.push_back({.centre = pose.ToScreen(area.Centre()),
                      .size = glm::abs(area.Size() * pose.scale),
                      .angle = pose.angle,
                      .clip = pose.clip,
                      .color = {Shaded(color.top, pose), Shaded(color.bottom, pose)},
                      .paint = std::move(paint)});
}

}  // namespace holdout
