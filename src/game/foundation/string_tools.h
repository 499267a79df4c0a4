#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// Without the white space at either end.
std::string_view Trimmed(std::string_view text);

/// With the letters of ASCII in upper case.
std::string UpperCased(std::string_view text);

/// The parts between the separators, empty ones included; an empty text is one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A flag as the log writes it.
constexpr std::string_view Spelled(bool value) { return value ? "True" : "False"; }

/// A decimal number with perhaps a sign before it and white space around it; none for anything else.
std::optional<int> ParseInt(std::string_view text);

}  // namespace holdout
