#pragma once

#include <string>
#include <string_view>

#include "game/net/bytes.h"

namespace holdout {

ByteView BytesOf(std::string_view text);

/// UTF-8 text with one "?" in place of each character outside ASCII.
std::string ToAscii(std::string_view text);

/// Received bytes as text, with "?" in place of each byte outside ASCII.
std::string AsciiOf(ByteView bytes);

/// Received bytes as text, with the replacement character in place of whatever is not valid UTF-8.
std::string Utf8Of(ByteView bytes);

}  // namespace holdout
