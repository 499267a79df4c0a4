#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace holdout {

template <class T>
class Description;

/// What all of the interface has in common, from data/theme/. Its plates and symbols are in data/sprites/.
struct Theme {
    /// The colour of every outline.
    Color Ink = Color::Hex(0x161A2E);
    /// What colour names mean in rich text: pure blue or red could not be read on a dark panel.
    std::map<std::string, Color, std::less<>> TextColors;
    std::vector<Sprite> InlineSprites;
    Sprite ScrollTrack;
    Sprite ScrollHandle;
    Sprite KeyCap;

    static void Describe(Description<Theme>& d);

    /// By name or in hexadecimal.
    std::optional<Color> FindColor(std::string_view name) const;
    /// No sprite when the number is out of range.
    Sprite InlineSprite(int number) const;
};

}  // namespace holdout
