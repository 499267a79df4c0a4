#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace holdout {

/// Keys by their place on the keyboard, so that WASD stays a cluster in every layout.
// clang-format off
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    Left, Right, Up, Down, Home, End, Delete,
    Shift, Control,
    RightMouse,
    Count
};
// clang-format on

/// The name that data and on-screen hints use: "W", "1", "Space", "Left". Empty for `Key::None`.
std::string_view KeyName(Key key);
std::optional<Key> ParseKey(std::string_view name);

}  // namespace holdout
