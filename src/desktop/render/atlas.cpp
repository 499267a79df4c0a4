/*
 * Packs letters and icons into one square texture and remembers where each went. `Glyph` and
 * `Icon` look in their maps first; on a miss they make the picture and `Store` uploads it. When
 * there is no room, `Store` sets the full flag and returns an empty box, which stays in the map
 * until `Clear`. `Clear` keeps the icons' originals, so that only their sizes have to be made
 * again.
 */
#include "desktop/render/atlas.h"

#include "desktop/render/icon_art.h"
#include "engine/ui/font.h"

namespace holdout {
namespace {

constexpr int kSide = 2048;
constexpr int kShelfStep = 16;

constexpr int kSmallestIcon = 16;
constexpr int kLargestIcon = 600;
constexpr int kSmallestOriginal = 128;

/// Icons come in sizes a quarter apart, so that one that grows or shrinks is not made again for every frame.
int IconSide(float pixels) {
    // Each step adds a quarter, rounded down: 16, 20, 25, 31, 38 and so on. A request for 30
    // pixels gets 31, and the last step is 663, the first that reaches the limit.
    int side = kSmallestIcon;
    while (static_cast<float>(side) < pixels && side < kLargestIcon) side += side / 4;
    return side;
}

float OutlineWidth(int side) { return glm::clamp(static_cast<float>(side) * 0.033f, 1.f, 3.5f); }

Vec2 SizeOf(const Pixels& picture) { return {picture.width, picture.height}; }

// A picture of 200 by 100 gives 1 by 0.5. The 1 in the list keeps an empty picture from dividing
// by zero.
Vec2 ProportionsOf(const Pixels& picture) {
    return SizeOf(picture) / static_cast<float>(std::max({picture.width, picture.height, 1}));
}

}  // namespace

Atlas::Atlas(ThumbnailFn thumbnails) : thumbnails_(std::move(thumbnails)) {
    AllocateTexture(texture_, GL_RGBA8, glm::ivec2(kSide));
    Clear();
}

void Atlas::Clear() {
    glyphs_.clear();
    for (auto& [key, icon] : icons_) icon.by_side.clear();
    shelf_ends_.clear();
    free_row_ = 0;
    is_full_ = false;
    // Filtering reads the gaps between pictures.
    glBindTexture(GL_TEXTURE_2D, texture_.Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, Pixels(kSide, kSide).data.data());
}

Atlas::Entry Atlas::Glyph(const Font& font, char32_t letter) {
    const auto [known, is_new] = glyphs_.try_emplace(letter);
    if (is_new) {
        const GlyphField field = font.Glyph(letter);
        constexpr float kEm = GlyphField::kEm;
        known->second = {Store(field.pixels), Box::At(field.corner / kEm, SizeOf(field.pixels) / kEm)};
    }
    return known->second;
}

Vec2 Atlas::Proportions(const Font& font, const Sprite& sprite) {
    // A side of 1 loads an original if there is none yet, and never replaces one.
    return ProportionsOf(Load(font, sprite, 1).original);
}

Atlas::Entry Atlas::Icon(const Font& font, const Sprite& sprite, Color ink, float pixels) {
    const int side = IconSide(pixels);
    IconSizes& icon = Load(font, sprite, side);
    const auto [known, is_new] = icon.by_side.try_emplace(side);
    if (is_new && !icon.original.IsEmpty()) {
        // An original of 200 by 100 at side 40 becomes 40 by 20. The lower bound keeps a very thin
        // picture at least one pixel wide.
        const glm::ivec2 size = glm::max(glm::round(ProportionsOf(icon.original) * static_cast<float>(side)), 1.f);
        const Pixels outlined = Outlined(Resized(icon.original, size), OutlineWidth(side), ink);
        known->second = {Store(outlined), Box::Around(Vec2(0), SizeOf(outlined) / static_cast<float>(side))};
    }
    return known->second;
}

/// Makes the picture from which the icon's sizes are taken, and makes it again when it proves too small.
Atlas::IconSizes& Atlas::Load(const Font& font, const Sprite& sprite, int side) {
    IconSizes& icon = icons_[sprite.Key()];
    if (side <= icon.original_side) return icon;
    // A first request at 20 makes an original of 128; a later one at 140 makes it again at 140,
    // with a thumbnail drawn at 210. Sizes already stored stay as they are.
    icon.original_side = std::max(kSmallestOriginal, side);
    // A model does not fill its square, and looks smoother when it is scaled down.
    if (const auto* thumbnail = sprite.As<Thumbnail>())
        icon.original = Trimmed(thumbnails_(*thumbnail, icon.original_side * 3 / 2));
    else if (const auto* symbol = sprite.As<Symbol>())
        icon.original = DrawSymbol(*symbol, icon.original_side);
    else
        icon.original = Trimmed(font.Emoji(sprite.Emoji()));
    return icon;
}

Box Atlas::Store(const Pixels& picture) {
    if (picture.IsEmpty()) return {};
    // A height of 20 gets a shelf of 32, and so does 16, which leaves at least one empty row above
    // the next shelf.
    const int shelf_height = (picture.height / kShelfStep + 1) * kShelfStep;
    // A new shelf begins with its end at the right edge, so that its first picture opens a row
    // below.
    glm::ivec2& end = shelf_ends_.try_emplace(shelf_height, kSide, 0).first->second;
    if (end.x + picture.width > kSide) {
        // Once this is set, no new row is opened until `Clear`, but a shelf with room left still
        // takes pictures.
        is_full_ |= free_row_ + shelf_height > kSide;
        if (is_full_) return {};
        end = {0, std::exchange(free_row_, free_row_ + shelf_height)};
    }
    const glm::ivec2 corner = end;
    // The extra texel keeps filtering from mixing neighbours.
    end.x += picture.width + 1;
    glBindTexture(GL_TEXTURE_2D, texture_.Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.data.data());
    return Box::At(Vec2(corner) / static_cast<float>(kSide), SizeOf(picture) / static_cast<float>(kSide));
}

}  // namespace holdout
