/*
 * Ties the theme's fields to their names in data, and looks up colours by name and inline sprites
 * by number.
 */
#include "engine/ui/theme.h"

#include "engine/data/description.h"

namespace holdout {

void Theme::Describe(Description<Theme>& d) {
    d.Field("Ink", &Theme::Ink);
    d.Field("TextColors", &Theme::TextColors);
    d.Field("InlineSprites", &Theme::InlineSprites);
    d.Field("KeyCap", &Theme::KeyCap);
    d.Field("ScrollTrack", &Theme::ScrollTrack);
    d.Field("ScrollHandle", &Theme::ScrollHandle);
}

std::optional<Color> Theme::FindColor(std::string_view name) const {
    const auto named = TextColors.find(name);
    // The theme's own meaning of a name goes before the one that `Color::Parse` would give it.
    return named != TextColors.end() ? named->second : Color::Parse(name);
}

Sprite Theme::InlineSprite(int number) const {
    // The sign is checked before the cast, which would turn -1 into a huge index.
    return number >= 0 && number < std::ssize(InlineSprites) ? InlineSprites[static_cast<size_t>(number)] : Sprite();
}

}  // namespace holdout
