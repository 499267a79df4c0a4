#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/memory_device.h"
#include "tools/playtest/driver.h"

namespace holdout {

class MemoryRelay;

/// The shipped content, read once for all the tests of a program.
const Content& ShippedContent();

struct TestSetup {
    /// The scene to begin in; empty for a world with nothing in it.
    std::string scene{SceneName::kTitle};
    /// Also makes the device id, so give each player of one test a different one.
    uint64_t seed = 1;
    /// What an earlier run has saved.
    PreferenceTable preferences;
    /// Unless this is set, the consent question has been answered before, so that it covers nothing.
    bool asks_consent = false;
    /// The game server; without one, connecting fails.
    MemoryRelay* relay = nullptr;
    /// The web server; without one, requests fail.
    std::function<HttpReply(const ScriptedHttp::Request&)> web;
    std::string language = "en";
    Platform platform = Platform::Desktop;
    Settings settings;
    glm::ivec2 screen{1280, 720};
    /// The shipped content unless given.
    const Content* content = nullptr;
    /// Changes the device before each start, to put in something real.
    std::function<void(Device&)> equip;
};

/// The whole game on a device in memory. It has run its first frame when it is made, and it fails the test
/// if it logs an error that was not expected. Any number can run side by side.
/// Set HOLDOUT_TEST_LOG=1 to see their logs.
class TestGame : public Driver {
public:
    explicit TestGame(TestSetup setup = {});
    ~TestGame();

    /// Leaves the game as a player does and starts it again.
    void Restart();
    /// Starts it again without a chance to save, as after a crash.
    void KillAndRestart();
    /// Loads a scene alone, as the game's own travel ends by doing, and runs its first frame.
    void Load(std::string_view scene);

    /// The test fails unless an error that contains this is logged. Any number of them may be.
    void ExpectError(std::string fragment) { expected_errors_.push_back(std::move(fragment)); }
    /// The errors since the last call, but for those that the setup brings about wherever the game goes.
    std::vector<std::string> TakeUntoleratedErrors();
    /// Whether a line of any level has contained this.
    bool Logged(std::string_view fragment) const;
    /// How many lines of any level have contained this.
    int TimesLogged(std::string_view fragment) const;
    /// How often the sound of this name was started.
    int TimesPlayed(std::string_view sound) const;

    /// The storage, clipboard, opened links, wall clock and so on.
    MemoryDevice device;

private:
    void Boot();
    void Hear(std::string_view line);
    void CheckErrors();

    TestSetup setup_;
    std::unique_ptr<Transport> transport_;
    std::vector<std::string> lines_;
    std::vector<std::string> expected_errors_;
    /// Errors that this setup brings about wherever it goes, so that no test need expect them.
    std::vector<std::string> tolerated_errors_;
};

}  // namespace holdout
