/*
 * Measures letters in units of the text's size, breaks them into lines, and tries ever smaller
 * sizes until the lines fit without a split word. At the smallest size it accepts what it has,
 * drops the lines that are too low, and ends the cut ones with an ellipsis. Only `Place` and
 * `AddLine` turn the units into those of the box. Lines are spans into the measured letters, which
 * therefore have to outlive every paragraph made from them.
 */
#include "engine/ui/text_layout.h"

#include <span>

#include "engine/ui/font.h"

namespace holdout {
namespace {

// These measures are in units of the text's size.
constexpr float kLineHeight = 1.22f;
constexpr float kBaseline = 0.855f;  // puts capitals in the middle of a line that is 1 tall
constexpr float kTracking = 0.018f;  // room for the outline
constexpr float kPictureWidth = 1.25f;
constexpr float kSlack = 0.01f;  // a box made to fit a text must hold it, whatever the rounding

constexpr float kShrinkStep = 0.95f;

using Letters = std::span<const PlacedLetter>;

// A sprite goes before the letter's code, and a newline has no width. A code that the font lacks
// is shown as an emoji if there is one, otherwise as a question mark.
PlacedLetter Measure(Letter letter, const Font& font) {
    if (letter.sprite != Letter::kNone) return {.letter = letter, .width = kPictureWidth};
    if (letter.code == U'\n') return {.letter = letter};
    if (!font.HasLetter(letter.code)) {
        if (font.HasEmoji(letter.code)) return {.letter = letter, .width = kPictureWidth, .isEmoji = true};
        letter.code = U'?';
    }
    return {.letter = letter, .width = font.Advance(letter.code) + kTracking};
}

float WidthOf(Letters letters) {
    float width = 0;
    for (const PlacedLetter& placed : letters) width += placed.width;
    return width;
}

// The first line counts 1 and each further one 1.22, so three lines are 3.44 tall.
float HeightOf(size_t lines) { return lines == 0 ? 0 : 1 + static_cast<float>(lines - 1) * kLineHeight; }

struct Paragraph {
    std::vector<Letters> lines;
    bool splitsWord = false;

    /// Takes one line, at most `limit` wide, off the front of `rest`.
    void TakeLine(Letters& rest, float limit) {
        size_t end = 0;
        // Zero means that no space was found yet, so a space at the very start is no place to
        // break.
        size_t last_space = 0;
        for (float width = 0; end < rest.size() && rest[end].letter.code != U'\n'; ++end) {
            if (rest[end].letter.code == U' ') last_space = end;
            width += rest[end].width;
            // The first letter is taken even when it is too wide. Without that, `rest` would never
            // get shorter and `Break` would not end.
            if (width <= limit + kSlack || end == 0) continue;
            splitsWord |= last_space == 0;
            // The space at the break belongs to neither line. With letters 1 wide and a limit of
            // 3, "ab cd" overflows at the c, is cut at index 2, and leaves "cd".
            return last_space == 0 ? Cut(rest, end, 0) : Cut(rest, last_space, 1);
        }
        // The newline is dropped with its line, so one at the very end of the text adds no empty
        // line.
        Cut(rest, end, end < rest.size() ? 1 : 0);
    }

    void Cut(Letters& rest, size_t length, size_t separator) {
        lines.push_back(rest.first(length));
        rest = rest.subspan(length + separator);
    }

    Vec2 Extent() const {
        float width = 0;
        for (const Letters line : lines) width = std::max(width, WidthOf(line));
        return {width, HeightOf(lines.size())};
    }

    bool Fits(Vec2 room) const { return Extent().x <= room.x + kSlack && Extent().y <= room.y + kSlack; }
};

Paragraph Break(Letters rest, float limit) {
    Paragraph paragraph;
    while (!rest.empty()) paragraph.TakeLine(rest, limit);
    return paragraph;
}

/// The start of `line` and an ellipsis, together at most `limit` wide.
std::vector<PlacedLetter> Shortened(Letters line, float limit, const Font& font) {
    const PlacedLetter ellipsis = Measure({.code = U'…'}, font);
    std::vector<PlacedLetter> kept;
    // The ellipsis is counted first to keep room for it. It is added even if it is wider than
    // `limit` by itself.
    float width = ellipsis.width;
    for (const PlacedLetter& placed : line) {
        width += placed.width;
        if (width > limit) break;
        kept.push_back(placed);
    }
    kept.push_back(ellipsis);
    return kept;
}

void AddLine(TextLayout& layout, Letters line, Vec2 pen) {
    for (PlacedLetter placed : line) {
        placed.pen = pen;
        placed.width *= layout.size;
        pen.x += placed.width;
        layout.letters.push_back(placed);
    }
}

/// Places the lines that fit into `room`, which is in units of `size`.
TextLayout Place(Paragraph paragraph, float size, Vec2 room, const Typesetting& setting, const Font& font) {
    // Judged before any line is dropped, since what remains afterwards might fit.
    TextLayout layout{.size = size, .isCutOff = !paragraph.Fits(room)};
    const size_t all_lines = paragraph.lines.size();
    while (paragraph.lines.size() > 1 && HeightOf(paragraph.lines.size()) > room.y + kSlack) paragraph.lines.pop_back();
    const Vec2 extent = paragraph.Extent();
    layout.extent = extent * size;
    for (const int axis : {0, 1}) {
        // `room` was divided by the size, so it is scaled back before the comparison; half the
        // constant leaves space for rounding. Such a side takes the text's own extent, or
        // alignment would push the letters far away.
        if (room[axis] * size > TextLayout::kUnbounded / 2) room[axis] = extent[axis];
    }
    for (size_t row = 0; row < paragraph.lines.size(); ++row) {
        const Letters whole = paragraph.lines[row];
        // A line is cut for its own width, or because it is the last one kept and others followed
        // it.
        const bool is_cut =
            WidthOf(whole) > room.x + kSlack || (row + 1 == paragraph.lines.size() && row + 1 < all_lines);
        const std::vector<PlacedLetter> shortened =
            is_cut ? Shortened(whole, room.x, font) : std::vector<PlacedLetter>();
        const Letters line = is_cut ? shortened : whole;
        const Vec2 corner = (room - Vec2(WidthOf(line), extent.y)) * setting.align;
        AddLine(layout, line, (corner + Vec2(0, kBaseline + static_cast<float>(row) * kLineHeight)) * size);
    }
    return layout;
}

}  // namespace

TextLayout TextLayout::Fit(const RichText& text, const Font& font, const Typesetting& setting, Vec2 box) {
    std::vector<PlacedLetter> measured;
    measured.reserve(text.letters.size());
    for (const Letter& letter : text.letters) measured.push_back(Measure(letter, font));

    // At least 1, which also keeps the division by `size` sound when sizes of zero are given.
    const float smallest = std::max(1.f, std::min(setting.minSize, setting.size));
    // Clamping makes `size` land exactly on `smallest`, which ends the loop: from 10 down to 9 it
    // tries 10, 9.5, 9.025 and 9.
    for (float size = std::max(setting.size, smallest);; size = std::max(smallest, size * kShrinkStep)) {
        const Vec2 room = box / size;
        Paragraph paragraph = Break(measured, setting.wrap ? room.x : kUnbounded);
        // A word split across lines counts as a misfit, so the text shrinks before it breaks a
        // word.
        const bool reads_well = paragraph.Fits(room) && !paragraph.splitsWord;
        if (reads_well || size == smallest) return Place(std::move(paragraph), size, room, setting, font);
    }
}

Box TextLayout::CellOf(const PlacedLetter& placed) const {
    return Box::At(placed.pen - Vec2(0, kBaseline * size), {placed.width, size});
}

}  // namespace holdout
