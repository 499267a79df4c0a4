#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "app/game.h"
#include "desktop/render/renderer.h"
#include "desktop/window/gl_window.h"
#include "desktop/window/window_events.h"

namespace holdout {

/// Brings a game its input, its time and its pictures until somebody ends it.
class WindowLoop {
public:
    /// What the loop has done so far.
    struct Tally {
        int frames = 0;
        int pictures = 0;
        /// Times that it slept, since no frame was due yet.
        int naps = 0;
    };

    WindowLoop(Game& game, GlWindow& window);

    /// Takes everything that has happened to the window since the last call.
    void Pump() { events_.Pump(); }
    /// Until the window is closed, the game wants to quit or the program is asked to stop, or `until` holds.
    void Run(const std::function<bool()>& until = {});
    /// Runs one frame of the game; its own step unless given another, such as one that plays for somebody.
    void SetStep(std::function<void()> step) { step_ = std::move(step); }

    const Tally& Counted() const { return tally_; }

private:
    bool IsOver() const;
    void Advance(int frames);
    void WaitInBackground();

    Game& game_;
    GlWindow& window_;
    WindowEvents events_;
    Renderer renderer_{Renderer::BestQuality()};
    std::function<void()> step_;
    Tally tally_;
    std::chrono::steady_clock::time_point last_picture_;
    /// Set when a scene has been loaded, whose leftovers are handed back after its first picture.
    std::shared_ptr<bool> has_new_scene_ = std::make_shared<bool>(false);
};

}  // namespace holdout
