#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/app.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "game/state/scene_names.h"

namespace holdout {

/// The game on a device. The window, the playtest driver and the tests all run it through this.
class Game {
public:
    /// Hands the device's services to a new game, which has no scene yet.
    Game(const Content& content, Device device, uint64_t seed, LogSink sink);

    /// Loads the first scene. Fails when there is none of that name.
    void Begin(std::string_view scene = SceneName::kTitle);
    /// Runs one frame on the input reported since the last one.
    void Step();
    /// The game goes to the background, from where it may never return, or comes back.
    void Pause(bool paused);
    /// Ends the game as a player does. Takes up to two seconds of real time while a save is under way.
    void Leave();

    bool WantsToQuit();
    App& GetApp() { return app_; }
    Input& GetInput() { return input_; }

private:
    /// Once in a run, since the game tries again at every save.
    void TellIfUnsaved();
    void Tell(int text);

    Device device_;
    Preferences preferences_;
    Input input_;
    App app_;
    bool is_unsaved_told_ = false;
};

}  // namespace holdout
