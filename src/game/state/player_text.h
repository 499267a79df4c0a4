#pragma once

#include <string>
#include <string_view>

// Text that a player wrote, made safe to put among the game's own markup.

namespace holdout {

/// Shows letter for letter, on one line, whatever tags it seems to hold.
std::string AsPlainText(std::string_view text);

/// The same, except that colours and inline sprites still work.
std::string AsChatText(std::string_view text);

}  // namespace holdout
