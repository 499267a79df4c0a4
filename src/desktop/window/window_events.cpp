#include "desktop/window/window_events.h"

#include <SDL.h>

#include <locale>
#include <stdexcept>
#include <string>
#include <utility>

#include "desktop/window/gl_window.h"
#include "engine/device/input.h"
#include "engine/ui/rich_text.h"

namespace holdout {
namespace {

using PointerPhase = PointerEvent::Phase;

constexpr std::pair<SDL_Scancode, Key> kOtherKeys[] = {
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},        {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},   {SDL_SCANCODE_LCTRL, Key::Control}, {SDL_SCANCODE_RCTRL, Key::Control},
};

Key KeyAt(SDL_Scancode place) {
    // From A to the space bar both lists follow the USB order.
    static_assert(SDL_SCANCODE_SPACE - SDL_SCANCODE_A == static_cast<int>(Key::Space) - static_cast<int>(Key::A));
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_SPACE) {
        return static_cast<Key>(static_cast<int>(Key::A) + place - SDL_SCANCODE_A);
    }
    for (const auto& [other, key] : kOtherKeys) {
        if (other == place) return key;
    }
    return Key::None;
}

/// The letters of a key that was struck before the device was turning keys into letters, from the keyboard's layout.
/// The layout tells only what a key gives by itself, so a key that Shift changes in another way than between small and
/// capital, or that AltGr or a control key changes, makes none; the space bar gives a space with Shift too. Caps Lock
/// turns what Shift makes the other way round.
std::string LettersOf(const SDL_Keysym& keysym) {
    static const std::locale kUnicode = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    const bool is_letter = (keysym.sym & SDLK_SCANCODE_MASK) == 0 && keysym.sym >= ' ' && keysym.sym != SDLK_DELETE;
    if (!is_letter || (keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI | KMOD_MODE)) != 0) return {};
    auto letter = static_cast<wchar_t>(keysym.sym);
    const bool is_shifted = (keysym.mod & KMOD_SHIFT) != 0;
    if (is_shifted && letter != L' ' && std::toupper(letter, kUnicode) == letter) return {};
    if (is_shifted != ((keysym.mod & KMOD_CAPS) != 0)) letter = std::toupper(letter, kUnicode);
    return EncodeUtf8(std::u32string(1, static_cast<char32_t>(letter)));
}

}  // namespace

void WindowEvents::Pump() {
    FollowTextFocus();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Take(event);
    input_.ReportScreenSize(window_.Size());
}

bool WindowEvents::IsMinimised() const { return (SDL_GetWindowFlags(window_.Handle()) & SDL_WINDOW_MINIMIZED) != 0; }

void WindowEvents::Take(const SDL_Event& event) {
    // The device sends a key's letters straight after the key.
    const Key typed_by = std::exchange(typing_key_, Key::None);
    switch (event.type) {
        case SDL_QUIT:
            was_closed_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TakeKey(event);
            break;
        case SDL_TEXTINPUT:
            input_.ReportText(event.text.text, typed_by);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TakeMouse(event);
            break;
        case SDL_MOUSEWHEEL:
            input_.ReportWheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TakeFinger(event);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.ReleaseAll();
            break;
        default:
            break;
    }
}

void WindowEvents::TakeKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    if (event.key.keysym.scancode == SDL_SCANCODE_F11 && down && event.key.repeat == 0) window_.ToggleFullScreen();
    const Key key = KeyAt(event.key.keysym.scancode);
    input_.ReportKey(key, down);
    if (!down) return;
    typing_key_ = key;
    // Keys struck before a field had the keyboard may be its own, when a key or a tap just before them gave it.
    if (SDL_IsTextInputActive() == SDL_FALSE) {
        const std::string letters = LettersOf(event.key.keysym);
        if (!letters.empty()) input_.ReportText(letters, key);
    }
}

void WindowEvents::TakeMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        input_.ReportPointer({PointerPhase::Move, kMousePointer, InPixels(event.motion.x, event.motion.y)});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const PointerPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
        input_.ReportPointer({phase, kMousePointer, InPixels(event.button.x, event.button.y)});
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
        input_.ReportKey(Key::RightMouse, event.type == SDL_MOUSEBUTTONDOWN);
    }
}

void WindowEvents::TakeFinger(const SDL_Event& event) {
    // A laptop's touchpad reports fingers too, but what it moves is the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    PointerPhase phase = PointerPhase::Move;
    if (event.type != SDL_FINGERMOTION) phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down : PointerPhase::Up;
    const int pointer = kMousePointer + 1 + static_cast<Uint16>(event.tfinger.fingerId);
    input_.ReportPointer({phase, pointer, glm::vec2(event.tfinger.x, event.tfinger.y) * glm::vec2(window_.Size())});
}

/// Where no field could take them, an input method would swallow the keys that steer the hero. The queue is empty
/// here, so every key that comes was turned into letters or not as `SDL_IsTextInputActive` then says.
void WindowEvents::FollowTextFocus() {
    if (input_.WantsText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (input_.WantsText()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

glm::vec2 WindowEvents::InPixels(int x, int y) const {
    glm::ivec2 points{};
    SDL_GetWindowSize(window_.Handle(), &points.x, &points.y);
    return glm::vec2(x, y) * glm::vec2(window_.Size()) / glm::vec2(points);
}

}  // namespace holdout
