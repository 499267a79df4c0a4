#pragma once

#include <string>
#include <string_view>

namespace holdout {

/// With every byte but letters, digits and "-._~" written as %XX, as addresses and forms need.
std::string PercentEncoded(std::string_view text);

/// The reverse. A plus sign, and a percent sign without two digits after it, stay as they are.
std::string PercentDecoded(std::string_view text);

}  // namespace holdout
