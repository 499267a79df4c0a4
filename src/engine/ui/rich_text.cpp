/*
 * Turns marked-up or literal text into a flat row of letters that each carry their own style.
 * `Parse` and `Literal` decode the bytes and run the same one-use parser, which reads tags only
 * when it has a theme. Its pen holds the style in force: tags change the pen, and each letter
 * added starts as a copy of it. `Plain` goes back from letters to bytes.
 */
#include "engine/ui/rich_text.h"

#include <utf8.h>

#include <charconv>

#include "engine/ui/theme.h"

namespace holdout {
namespace {

/// Joiners, variation selectors and control characters take no room and have no shape.
bool IsInvisible(char32_t code) { return (code < U' ' && code != U'\n') || code == 0x200D || code == 0xFE0F; }

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    explicit Parser(const Theme* theme) : theme_(theme) {}

    RichText Read(std::u32string_view rest) && {
        while (!rest.empty() && text_.letters.size() < RichText::kMaxLetters) {
            const size_t tag_length = ReadTag(rest);
            if (tag_length == 0 && !IsInvisible(rest.front())) Add(rest.front());
            // At least one character goes in each round, so a bracket that opens no tag can't
            // stall the loop.
            rest.remove_prefix(std::max<size_t>(tag_length, 1));
        }
        return std::move(text_);
    }

private:
    /// Applies the tag that `rest` begins with and returns its length, or 0 when there is none.
    size_t ReadTag(std::u32string_view rest) {
        if (!theme_ || rest.front() != U'<') return 0;
        const size_t end = rest.find_first_of(U"<>", 1);
        // In `1 < 2 <u>` the first bracket meets another `<` before a `>`, so it is shown as it
        // stands, and the second can still open a tag.
        if (end == rest.npos || rest[end] != U'>') return 0;
        const std::string tag = EncodeUtf8(rest.substr(1, end - 1));
        // `color=red` splits at 5 into `color` and `red`. Without an equals sign both positions
        // stop at the tag's size, since `substr` throws beyond it, and the value is empty.
        const size_t equals = std::min(tag.find('='), tag.size());
        const std::string_view value = std::string_view(tag).substr(std::min(equals + 1, tag.size()));
        return Apply(tag.substr(0, equals), Unquoted(value)) ? end + 1 : 0;
    }

    bool Apply(std::string_view name, std::string_view value) {
        if (name == "color")
            OpenColor(value);
        else if (name == "/color")
            CloseColor();
        else if (name == "u" || name == "/u")
            pen_.underlined = name == "u";
        else if (name == "br")
            Add(U'\n');
        else if (name == "sprite")
            AddSprite(value);
        else if (name == "link")
            OpenLink(value);
        else if (name == "/link")
            pen_.link = Letter::kNone;
        else
            return false;
        return true;
    }

    void OpenColor(std::string_view name) {
        // Saved even when the theme doesn't know the name, so that the matching `/color` takes off
        // its own entry and not that of an outer tag.
        outer_colors_.push_back(pen_.color);
        if (const std::optional<Color> color = theme_->FindColor(name)) pen_.color = color;
    }

    void CloseColor() {
        if (outer_colors_.empty()) return;
        pen_.color = outer_colors_.back();
        outer_colors_.pop_back();
    }

    void OpenLink(std::string_view id) {
        pen_.link = static_cast<int>(text_.links.size());
        text_.links.emplace_back(id);
    }

    void AddSprite(std::string_view digits) {
        int number = Letter::kNone;
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The sprite goes on the added letter and not on the pen, or the letters after it would be
        // sprites too. Text that doesn't start with a number leaves `kNone` here.
        if (theme_->InlineSprite(number)) Add(0).sprite = number;
    }

    Letter& Add(char32_t code) {
        pen_.code = code;
        return text_.letters.emplace_back(pen_);
    }

    const Theme* theme_;  ///< Null when tags are not read.
    RichText text_;
    Letter pen_;
    std::vector<std::optional<Color>> outer_colors_;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, const Theme& theme) {
    // The decoded text is a temporary that lives until the end of this statement, long enough for
    // the view that `Read` takes.
    return Parser(&theme).Read(DecodeUtf8(markup));
}

RichText RichText::Literal(std::string_view text) { return Parser(nullptr).Read(DecodeUtf8(text)); }

std::string RichText::Plain(const Theme& theme) const {
    std::u32string plain;
    for (const Letter& letter : letters) {
        const char32_t code = letter.sprite == Letter::kNone ? letter.code : theme.InlineSprite(letter.sprite).Emoji();
        if (code != 0) plain += code;
    }
    return EncodeUtf8(plain);
}

std::u32string DecodeUtf8(std::string_view text) {
    // The library's repair throws on a sequence that the end of the text cuts short, so the text gets an end of its
    // own.
    const std::string ended = std::string(text) + '\0';
    std::u32string decoded = utf8::utf8to32(utf8::replace_invalid(ended));
    // Takes off only the end added above; a zero that the text itself ended with stays.
    if (decoded.ends_with(U'\0')) decoded.pop_back();
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) { return utf8::utf32to8(std::u32string(text)); }

}  // namespace holdout
