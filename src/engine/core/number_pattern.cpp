/*
 * Scales the number so that its wanted decimals become whole digits, rounds once, and then cuts
 * the digit string back into whole part and fraction.
 */
#include "engine/core/number_pattern.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace holdout {

std::string FormatNumber(double value, std::string_view pattern) {
    const std::string_view whole_pattern = pattern.substr(0, pattern.find('.'));
    // Without a '.', `whole_pattern` is the entire pattern; the min keeps substr from starting
    // past its end.
    const std::string_view fraction_pattern = pattern.substr(std::min(pattern.size(), whole_pattern.size() + 1));
    const size_t decimals = fraction_pattern.size();

    // The rules count in floats, whose 1.15 lies a hair below the half that it stands for.
    const double scaled = std::abs(value) * std::pow(10, decimals);
    const double rounded = std::round(decimals > 0 ? scaled * (1 + 1e-7) : scaled);
    const size_t width = decimals + std::ranges::count(whole_pattern, '0');
    std::string digits = rounded == 0 ? "" : fmt::format("{:.0f}", rounded);
    // For 0.5 by "0.#" the digits "5" are padded to "05", which splits into "0" and "5".
    digits.insert(0, width - std::min(width, digits.size()), '0');

    std::string fraction = digits.substr(digits.size() - decimals);
    while (fraction.ends_with('0') && fraction_pattern[fraction.size() - 1] == '#') fraction.pop_back();
    // A value that rounds to zero loses its sign, so -0.04 by "0.#" gives "0".
    const std::string sign = value < 0 && rounded != 0 ? "-" : "";
    return sign + digits.substr(0, digits.size() - decimals) + (fraction.empty() ? "" : '.' + fraction);
}

}  // namespace holdout
