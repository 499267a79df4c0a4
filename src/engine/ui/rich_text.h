#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace holdout {

struct Theme;

/// One character of a text, or one inline sprite, with the markup that applies to it.
struct Letter {
    static constexpr int kNone = -1;

    char32_t code = 0;
    int sprite = kNone;  ///< The number of the theme's inline sprite that stands here instead of a character.
    int link = kNone;    ///< An index into `RichText::links`.
    std::optional<Color> color{};
    bool underlined = false;
};

/// A text with its markup read: `<color=red>`, `<color=#3972F6>`, `<u>`, `<br>`, `<sprite=5>` and `<link="id">`.
/// Tags need not be closed. Anything else in angle brackets is shown as it stands.
struct RichText {
    /// More than fits any screen; the rest of a longer text is dropped.
    static constexpr size_t kMaxLetters = 2000;

    std::vector<Letter> letters;
    std::vector<std::string> links;

    static RichText Parse(std::string_view markup, const Theme& theme);

    /// For text that a player typed, in which angle brackets mean nothing.
    static RichText Literal(std::string_view text);

    /// What a reader sees, with each inline emoji as its character.
    std::string Plain(const Theme& theme) const;
};

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace holdout
