#pragma once

#include <bitset>
#include <glm/vec2.hpp>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/key.h"

namespace holdout {

/// The mouse's left button is pointer 0; fingers have higher numbers.
inline constexpr int kMousePointer = 0;

/// Something a finger or the mouse did. The mouse also moves while it is not down.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Move;
    int pointer = kMousePointer;
    glm::vec2 position{};  ///< Pixels from the top left.
};

/// What a key did, or some UTF-8 text that keys made. Keys and letters come in one stream, in the order in which the
/// device heard them, because a key or a tap may give a field the keyboard and what comes after it is the field's.
struct Keystroke {
    enum class Kind : std::uint8_t { Letters, Press, Repeat, Release };

    std::string text;
    Key key = Key::None;
    bool control = false;
    /// How many of the frame's pointer events came first: a tap may give a field the keyboard in the same frame.
    size_t pointersBefore = 0;
    Kind kind = Kind::Letters;
    /// For letters, the key that made them where the device tells: those of a key that was down before the field
    /// came up are not meant for it.
    Key madeBy = Key::None;
};

/// What the player did since the last frame. The device reports into it between frames, the game
/// reads it during one, and nothing is lost when a press and its release fall between two frames.
class Input {
public:
    glm::ivec2 ScreenSize() const { return screen_size_; }

    std::span<const PointerEvent> Pointers() const { return pointer_events_; }
    /// Where a pointer was last seen.
    glm::vec2 PointerPosition() const { return pointer_position_; }
    /// Notches that the wheel turned, positive away from the player and to the right.
    glm::vec2 Wheel() const { return wheel_; }
    /// While off, a pointer that goes down beside another one is ignored.
    void SetMultiTouch(bool enabled) { multi_touch_ = enabled; }

    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    /// Keys as controls. None is held while a text field has the focus, and a press is the game's only when it came
    /// while no field had it (see `KeepPresses`).
    bool KeyHeld(Key key) const;
    bool KeyPressed(Key key) const;
    /// -1, 0 or 1, for a pair of keys that stands in for a stick.
    float KeyAxis(Key negative, Key positive) const;

    /// Keys and letters, in order, also while no field has the keyboard: the tap that gives it may be in this frame.
    std::span<const Keystroke> Typed() const { return keystrokes_; }
    /// Forgets the frame's presses of the other keys, which went to a field.
    void KeepPresses(const Keys& keys) { pressed_ &= keys; }
    void SetTextFocus(bool focused);
    bool HasTextFocus() const { return text_focus_; }
    /// Whether typing may come before the next frame: a field is on show that a tap could give the keyboard, or a
    /// button is held whose click may bring one up.
    void ExpectTyping(bool expected) { typing_expected_ = expected; }
    /// Whether the device should turn keys into text. Keys typed at once after the tap that gives a field the
    /// keyboard come before the frame in which it has it, and they are the field's too.
    bool WantsText() const { return text_focus_ || typing_expected_; }
    /// Whether any key is down, whatever has the focus.
    bool IsAnyKeyDown() const { return held_.any(); }

    /// A stick's axis, from -1 to 1; 0 when no stick feeds it.
    float Axis(std::string_view name) const;
    void SetAxis(std::string_view name, float value);
    /// Overrides the stick until it is held at 0 again, for players without hands.
    void HoldAxis(std::string_view name, float value);

    // What the device reports.
    void ReportScreenSize(glm::ivec2 size) { screen_size_ = size; }
    void ReportPointer(const PointerEvent& event);
    void ReportWheel(glm::vec2 notches) { wheel_ += notches; }
    /// A key that goes down again while it is down is a repeat, which only typing sees.
    void ReportKey(Key key, bool down);
    void ReportText(std::string_view text, Key made_by = Key::None);
    /// Lets go of every key and pointer, because their releases will not be heard.
    void ReleaseAll();
    /// Forgets what happened once; what is held stays held.
    void EndFrame();

private:
    using Axes = std::map<std::string, float, std::less<>>;

    bool Track(const PointerEvent& event);
    void Record(Keystroke stroke);

    glm::ivec2 screen_size_{1280, 720};
    std::vector<PointerEvent> pointer_events_;
    std::vector<int> pointers_down_;
    glm::vec2 pointer_position_{};
    glm::vec2 wheel_{};
    bool multi_touch_ = true;

    Keys held_;
    Keys pressed_;
    std::vector<Keystroke> keystrokes_;
    bool text_focus_ = false;
    bool typing_expected_ = false;

    Axes stick_axes_;
    Axes held_axes_;
};

}  // namespace holdout
