/*
 * Runs the whole game on a device in memory and turns its unexpected log errors into test
 * failures. The constructor fills the device from the setup and boots; a restart stops the game
 * and boots it again on the same device, so saved preferences carry over. Log lines arrive through
 * Hear and pile up across restarts for the log queries. The destructor stops the game first and
 * then weighs the errors against the expected and tolerated ones.
 */
#include "tests/support/test_game.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "app/shipped_content.h"
#include "engine/audio/sound_clip.h"
#include "game/foundation/string_tools.h"
#include "game/services/consent_manager.h"
#include "tests/support/memory_relay.h"

namespace holdout {
namespace {

bool AnyContains(const std::vector<std::string>& lines, std::string_view fragment) {
    return std::ranges::any_of(lines, [fragment](const std::string& line) { return Contains(line, fragment); });
}

}  // namespace

const Content& ShippedContent() {
    // Its mistakes are left to the content check, so that one of them does not fail every test.
    static const std::unique_ptr<const Content> content = LoadShippedContent(Log(nullptr));
    return *content;
}

// The driver base is built before setup_, so the content is read from the parameter while it has
// not yet been moved from.
TestGame::TestGame(TestSetup setup)
    : Driver(setup.content != nullptr ? *setup.content : ShippedContent(),
             [this](LogLevel /*level*/, std::string_view line) { Hear(line); }),
      setup_(std::move(setup)) {
    device.storage.saved = setup_.preferences;
    // Emplacing keeps an entry that is already there, so a consent status among the test's own
    // preferences wins.
    if (!setup_.asks_consent) device.storage.saved.emplace(ConsentManager::ConsentStatusKey, 0);
    device.http.server = setup_.web;
    // Without a web server the title cannot fetch its house ads, and says so each time it loads.
    if (!setup_.web) tolerated_errors_.emplace_back("Ошибка загрузки конфигурации");
    try {
        Boot();
    } catch (...) {
        // A constructor that throws gets no destructor call, and the device would be gone before
        // the base is destroyed, so the game is stopped here.
        Stop();
        throw;
    }
}

TestGame::~TestGame() {
    // The game goes first, because it uses the device to its last moment.
    Stop();
    CheckErrors();
}

void TestGame::Restart() {
    // Leaving comes before the storage is copied, so what the game saves on its way out survives.
    GetGame().Leave();
    KillAndRestart();
}

void TestGame::KillAndRestart() {
    // Copied before the stop and put back after it, so anything written while stopping is lost, as
    // in a crash.
    const PreferenceTable saved = device.storage.saved;
    Stop();
    device.storage.saved = saved;
    device.audio.StopMusic();
    Boot();
}

void TestGame::Load(std::string_view scene) {
    GetGame().Begin(scene);
    Step();
}

bool TestGame::Logged(std::string_view fragment) const { return AnyContains(lines_, fragment); }

int TestGame::TimesLogged(std::string_view fragment) const {
    return static_cast<int>(
        std::ranges::count_if(lines_, [fragment](const std::string& line) { return Contains(line, fragment); }));
}

int TestGame::TimesPlayed(std::string_view sound) const {
    const auto* clip = GetApp().GetContent().Find<SoundClip>(sound);
    // A misspelt name fails here instead of passing for a sound that was played zero times.
    if (clip == nullptr) Fail(fmt::format("there is no sound \"{}\"", sound));
    return device.audio.TimesPlayed(*clip);
}

void TestGame::Boot() {
    Device parts = device.AsDevice();
    parts.settings = setup_.settings;
    // Gives 32 hex digits: seed 2 makes "00000002" followed by 23 zeros and a 2.
    parts.facts.device_id = fmt::format("{:08x}{:024x}", setup_.seed & 0xFFFFFFFF, setup_.seed);
    parts.facts.language = setup_.language;
    parts.facts.platform = setup_.platform;
    if (setup_.relay != nullptr) {
        // The device gets a bare pointer, so transport_ must own the connection for as long as the
        // game runs.
        transport_ = setup_.relay->NewTransport();
        parts.transport = transport_.get();
    }
    // Comes last, so that it can replace any part set above, and runs again at each restart.
    if (setup_.equip) setup_.equip(parts);
    Start(parts, setup_.seed, setup_.scene, setup_.screen);
}

void TestGame::Hear(std::string_view line) {
    lines_.emplace_back(line);
    if (std::getenv("HOLDOUT_TEST_LOG") != nullptr) fmt::print(stderr, "[game {}] {}\n", setup_.seed, line);
}

std::vector<std::string> TestGame::TakeUntoleratedErrors() {
    std::vector<std::string> errors = TakeErrors();
    std::erase_if(errors, [this](const std::string& error) {
        return std::ranges::any_of(tolerated_errors_,
                                   [&error](const std::string& fragment) { return Contains(error, fragment); });
    });
    return errors;
}

void TestGame::CheckErrors() {
    const std::vector<std::string> errors = TakeUntoleratedErrors();
    std::map<std::string, int> unexpected;
    for (const std::string& error : errors) {
        const auto explains = [&error](const std::string& fragment) { return Contains(error, fragment); };
        // One expected fragment excuses any number of errors, but the loop below still fails the
        // test if none came.
        if (std::ranges::none_of(expected_errors_, explains)) ++unexpected[error];
    }
    for (const auto& [error, times] : unexpected)
        ADD_FAILURE() << "The game logged an error (x" << times << "): " << error;
    for (const std::string& fragment : expected_errors_) {
        if (!AnyContains(errors, fragment)) ADD_FAILURE() << "The game logged no error with: " << fragment;
    }
}

}  // namespace holdout
