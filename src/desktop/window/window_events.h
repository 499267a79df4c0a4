#pragma once

#include <glm/vec2.hpp>

#include "engine/device/key.h"

union SDL_Event;

namespace holdout {

class GlWindow;
class Input;

/// Turns what happens to a window into the game's input.
class WindowEvents {
public:
    WindowEvents(GlWindow& window, Input& input) : window_(window), input_(input) {}

    /// Takes everything that has happened since the last call.
    void Pump();

    bool WasClosed() const { return was_closed_; }
    bool IsMinimised() const;

private:
    void Take(const SDL_Event& event);
    void TakeKey(const SDL_Event& event);
    void TakeMouse(const SDL_Event& event);
    void TakeFinger(const SDL_Event& event);
    void FollowTextFocus();
    glm::vec2 InPixels(int x, int y) const;

    GlWindow& window_;
    Input& input_;
    bool was_closed_ = false;
    /// The key just pressed, whose letters come next.
    Key typing_key_ = Key::None;
};

}  // namespace holdout
