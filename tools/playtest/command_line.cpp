/*
 * Takes a command line apart from left to right. Every reader first skips blanks through IsAtEnd
 * and then removes what it read from the front of the remaining view, so the order of calls
 * decides which word is which. The text behind the view must outlive the object.
 */
#include "tools/playtest/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/failure.h"

namespace holdout {
namespace {

constexpr std::string_view kBlanks = " \t\r";

template <class T>
bool Parse(const std::string& word, T& value) {
    // The number must fill the whole word, so "12x" fails instead of giving 12.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::string CommandLine::Word() {
    if (IsAtEnd()) Fail("an argument is missing");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    return std::string(word);
}

float CommandLine::Number() {
    const std::string word = Word();
    float number = 0;
    // The parser accepts "inf" and "nan", so they are refused separately.
    if (!Parse(word, number) || !std::isfinite(number)) Fail("\"" + word + "\" is not a number");
    return number;
}

int CommandLine::Count() {
    const std::string word = Word();
    int count = 0;
    if (!Parse(word, count) || count < 0) Fail("\"" + word + "\" is not a whole number from 0 up");
    return count;
}

std::string CommandLine::Rest() {
    if (IsAtEnd()) return {};
    const std::string_view rest = std::exchange(rest_, {});
    return std::string(rest.substr(0, rest.find_last_not_of(kBlanks) + 1));
}

// Changes the object: it drops leading blanks, and Word and Rest rely on that. When only blanks
// are left, the search finds nothing and the whole rest is dropped.
bool CommandLine::IsAtEnd() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    return rest_.empty();
}

}  // namespace holdout
