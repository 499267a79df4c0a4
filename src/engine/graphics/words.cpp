/*
 * Splits a line at spaces and turns its words into numbers, counts and vectors. The readers look
 * at the front word through Peek and take it through Next, which shortens the unread rest. What a
 * caller requires and does not find ends in Fail, which throws with the whole line quoted.
 */
#include "engine/graphics/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/graphics/part.h"

namespace holdout {

std::optional<float> ParseNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "2x" is no number; from_chars also accepts "inf" and
    // "nan", which the last test turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string_view Words::Peek() const {
    const std::string_view trimmed = rest_.substr(std::min(rest_.find_first_not_of(' '), rest_.size()));
    return trimmed.substr(0, trimmed.find(' '));
}

std::string_view Words::Next() {
    const std::string_view word = Peek();
    if (word.empty()) Fail("it ends too early");
    // The word is a view into rest_, so their distance is the number of leading spaces: "  ab c"
    // loses 2 + 2 characters and leaves " c".
    rest_.remove_prefix(static_cast<size_t>(word.data() - rest_.data()) + word.size());
    return word;
}

std::optional<float> Words::MaybeNumber() {
    const std::optional<float> number = ParseHexColor(Peek()) ? std::nullopt : ParseNumber(Peek());
    if (number) Next();
    return number;
}

float Words::Number() {
    const std::optional<float> number = MaybeNumber();
    if (!number) Fail("a number is missing before \"" + std::string(Peek()) + "\"");
    return *number;
}

int Words::Count() {
    constexpr float kMost = 1000;
    const float count = Number();
    if (count < 1 || count > kMost || count != std::floor(count)) Fail("a count is a whole number from 1 to 1000");
    return static_cast<int>(count);
}

Vec3 Words::Vector() {
    const float x = Number();
    const float y = Number();
    return {x, y, Number()};
}

void Words::Fail(const std::string& problem) const {
    throw ModelError("in \"" + std::string(line_) + "\": " + problem);
}

}  // namespace holdout
