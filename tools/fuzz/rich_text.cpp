// The toolkit's markup and layout: whatever a text holds, it is read and set in any box without harm.

#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/theme.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/records.h"

namespace holdout {
namespace {

/// A setting and a box as the interface could give them, from the front of the input.
constexpr std::size_t kFrameSize = 6;
constexpr float kLargestSize = 128;
constexpr float kLargestSide = 2048;

float Fraction(std::uint8_t byte) { return byte / 255.0f; }

Vec2 BoxOf(const std::uint8_t* bytes) {
    const auto side = [](std::uint8_t byte) {
        return byte == 255 ? TextLayout::kUnbounded : Fraction(byte) * kLargestSide;
    };
    return {side(bytes[0]), side(bytes[1])};
}

Typesetting SettingOf(const std::uint8_t* bytes) {
    Typesetting setting;
    setting.size = 1 + Fraction(bytes[2]) * kLargestSize;
    setting.minSize = Fraction(bytes[3]) * setting.size;
    setting.align = {Fraction(bytes[4] & 0xF0), Fraction(static_cast<std::uint8_t>(bytes[4] << 4))};
    setting.wrap = bytes[5] % 2 == 1;
    return setting;
}

}  // namespace
}  // namespace holdout

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace holdout;
    static const Font font;
    static const Theme& theme = FuzzedContent().Table<Theme>();
    if (size < kFrameSize) return 0;
    const std::string_view markup(reinterpret_cast<const char*>(data + kFrameSize), size - kFrameSize);

    const RichText text = RichText::Parse(markup, theme);
    Require(text.letters.size() <= RichText::kMaxLetters, "a text kept more letters than it may");
    for (const Letter& letter : text.letters) {
        Require(letter.link == Letter::kNone || (letter.link >= 0 && std::size_t(letter.link) < text.links.size()),
                "a letter links to nothing");
    }
    text.Plain(theme);
    RichText::Literal(markup);
    TextLayout::Fit(text, font, SettingOf(data), BoxOf(data));
    return 0;
}
