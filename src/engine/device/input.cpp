#include "engine/device/input.h"

#include <algorithm>
#include <utility>

namespace holdout {
namespace {

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

float ValueOf(const auto& axes, std::string_view name) {
    const auto axis = axes.find(name);
    return axis == axes.end() ? 0 : axis->second;
}

void Assign(auto& axes, std::string_view name, float value) {
    auto axis = axes.find(name);
    if (axis == axes.end()) axis = axes.emplace(name, 0.0f).first;
    axis->second = std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

bool Input::KeyHeld(Key key) const { return !text_focus_ && (held_[Bit(key)] || pressed_[Bit(key)]); }

bool Input::KeyPressed(Key key) const { return pressed_[Bit(key)]; }

float Input::KeyAxis(Key negative, Key positive) const {
    return (KeyHeld(positive) ? 1.0f : 0.0f) - (KeyHeld(negative) ? 1.0f : 0.0f);
}

void Input::SetTextFocus(bool focused) { text_focus_ = focused; }

float Input::Axis(std::string_view name) const {
    const float held = ValueOf(held_axes_, name);
    return held != 0 ? held : ValueOf(stick_axes_, name);
}

void Input::SetAxis(std::string_view name, float value) { Assign(stick_axes_, name, value); }

void Input::HoldAxis(std::string_view name, float value) { Assign(held_axes_, name, value); }

void Input::ReportPointer(const PointerEvent& event) {
    if (!Track(event)) return;
    pointer_position_ = event.position;
    pointer_events_.push_back(event);
}

/// Keeps the list of pointers that are down, and tells whether the game should hear of the event.
bool Input::Track(const PointerEvent& event) {
    const bool is_down = std::ranges::count(pointers_down_, event.pointer) > 0;
    switch (event.phase) {
        case PointerEvent::Phase::Down:
            if (is_down || (!multi_touch_ && !pointers_down_.empty())) return false;
            pointers_down_.push_back(event.pointer);
            return true;
        case PointerEvent::Phase::Move:
            return is_down || event.pointer == kMousePointer;
        default:
            return std::erase(pointers_down_, event.pointer) > 0;
    }
}

void Input::ReportKey(Key key, bool down) {
    using enum Keystroke::Kind;
    if (key == Key::None || (!down && !held_[Bit(key)])) return;
    const bool is_repeat = down && held_[Bit(key)];
    if (down && !is_repeat) pressed_.set(Bit(key));
    held_.set(Bit(key), down);
    const Keystroke::Kind kind = down ? (is_repeat ? Repeat : Press) : Release;
    Record({.text = {}, .key = key, .control = held_[Bit(Key::Control)], .kind = kind});
}

void Input::ReportText(std::string_view text, Key made_by) { Record({.text = std::string(text), .madeBy = made_by}); }

void Input::Record(Keystroke stroke) {
    stroke.pointersBefore = pointer_events_.size();
    keystrokes_.push_back(std::move(stroke));
}

void Input::ReleaseAll() {
    for (int key = 1; key < static_cast<int>(Key::Count); ++key) ReportKey(static_cast<Key>(key), false);
    while (!pointers_down_.empty()) {
        ReportPointer({PointerEvent::Phase::Cancel, pointers_down_.back(), pointer_position_});
    }
}

void Input::EndFrame() {
    pointer_events_.clear();
    keystrokes_.clear();
    pressed_.reset();
    wheel_ = {};
}

}  // namespace holdout
