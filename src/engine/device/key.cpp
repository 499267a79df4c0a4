/*
 * Converts between keys and names through one table indexed by the enum's number, so both lists
 * must keep the same order; the assertion compares only their lengths.
 */
#include "engine/device/key.h"

#include <algorithm>
#include <iterator>

namespace holdout {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "Enter", "Escape", "Backspace", "Tab", "Space",
    "Left", "Right", "Up", "Down", "Home", "End", "Delete",
    "Shift", "Control",
    "RightMouse",
};
// clang-format on
static_assert(std::size(kNames) == static_cast<std::size_t>(Key::Count));

}  // namespace

std::string_view KeyName(Key key) { return kNames[static_cast<std::size_t>(key)]; }

// Case matters: "Space" is found, "space" is not. An empty name matches the first entry and gives
// `Key::None`, not nullopt.
std::optional<Key> ParseKey(std::string_view name) {
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    return static_cast<Key>(found - std::begin(kNames));
}

}  // namespace holdout
