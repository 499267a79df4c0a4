/*
 * Copies a player's text, turning line breaks into spaces and putting an invisible character after
 * each `<` that could open a forbidden tag.
 */
#include "game/state/player_text.h"

#include <algorithm>
#include <span>

namespace holdout {
namespace {

/// Takes no room, but spoils the name of a tag.
constexpr std::string_view kZeroWidthJoiner = "\u200D";
constexpr std::string_view kChatTags[] = {"color=", "/color>", "sprite="};

std::string Disarmed(std::string_view text, std::span<const std::string_view> allowed_tags) {
    auto may_follow = [&](std::string_view rest) {
        // A `<` that is already spoiled gets no second joiner, so disarming a text twice changes
        // nothing more.
        return rest.starts_with(kZeroWidthJoiner) ||
               std::ranges::any_of(allowed_tags, [&](std::string_view tag) { return rest.starts_with(tag); });
    };
    std::string safe;
    for (size_t at = 0; at < text.size(); ++at) {
        safe += text[at] == '\n' ? ' ' : text[at];
        // `<b>` gets a joiner before its `b`. A `<` at the very end gets one too, so text appended
        // later cannot complete a tag.
        if (text[at] == '<' && !may_follow(text.substr(at + 1))) safe += kZeroWidthJoiner;
    }
    return safe;
}

}  // namespace

std::string AsPlainText(std::string_view text) { return Disarmed(text, {}); }

std::string AsChatText(std::string_view text) { return Disarmed(text, kChatTags); }

}  // namespace holdout
