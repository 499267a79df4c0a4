/*
 * Text helpers without state. Trimmed and Split return views into the caller's text, which must
 * outlive them, while UpperCased makes a copy.
 */
#include "game/foundation/string_tools.h"

#include <algorithm>
#include <charconv>

#include "engine/core/number_pattern.h"

namespace holdout {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // For blank text the search gives npos, which min turns into the full size, leaving an empty
    // view.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string UpperCased(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return upper;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts a minus but no plus. "+5" gives 5, while "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early, as in "12a", counts as failure, and so does a number too large for int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string RoundedOrBlank(float number) { return FormatNumber(number, "#"); }

}  // namespace holdout
