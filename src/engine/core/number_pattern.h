#pragma once

#include <string>
#include <string_view>

namespace holdout {

/// Writes a number by a pattern such as "0.#" or "##": a '0' is a digit that is always there, a '#' one that is
/// left out when it adds nothing, so "#" writes zero as nothing. Halves round away from zero.
std::string FormatNumber(double value, std::string_view pattern);

}  // namespace holdout
