/*
 * Joins a device's services to the app and drives it frame by frame. The constructor registers the
 * services, Begin loads a scene, Step runs one frame, and Leave winds the game down and saves.
 * Begin and Step also compare whether the storage can save with what the player was last told, and
 * show a notice when that has changed.
 */
#include "app/game.h"

#include <chrono>
#include <thread>
#include <utility>

#include "app/screen_notices.h"
#include "desktop/store/store_stand_ins.h"
#include "engine/core/scenes.h"
#include "engine/device/audio.h"
#include "engine/device/http.h"
#include "engine/device/lifecycle.h"
#include "game/state/texts.h"

namespace holdout {
namespace {

constexpr int kDamagedSavesText = 2900;
constexpr int kUnsavedText = 2901;
constexpr int kSavedAgainText = 2902;

}  // namespace

// The body reads device_, since device has been moved from. Member order matters: preferences_
// takes its storage from device_, and app_ is declared after the members it is given, so it is
// destroyed before them.
Game::Game(const Content& content, Device device, uint64_t seed, LogSink sink)
    : device_(std::move(device)), preferences_(*device_.storage), app_(content, seed, std::move(sink)) {
    app_.Provide<Settings>(device_.settings);
    app_.Provide<DeviceFacts>(device_.facts);
    app_.Provide<Preferences>(preferences_);
    app_.Provide<Input>(input_);
    app_.Provide<Audio>(*device_.audio);
    app_.Provide<Clipboard>(*device_.clipboard);
    app_.Provide<LinkOpener>(*device_.links);
    app_.Provide<WallClock>(*device_.wall_clock);
    app_.Provide<Http>(*device_.http);
    app_.Provide<Transport>(*device_.transport);
    app_.Provide<GameServices>(*device_.game_services);
    app_.Provide<PictureDecoder>(*device_.pictures);
    app_.Emplace<StoreStandIns>(app_);
    // Video may be absent; the services above are dereferenced without a check and must be there.
    if (device_.video != nullptr) app_.Provide<VideoDecoder>(*device_.video);
    app_.Provide<Notices>(app_.Get<ScreenNotices>());
}

void Game::Begin(std::string_view scene) {
    Scenes& scenes = app_.Get<Scenes>();
    if (!scenes.Load(scene)) Fail(fmt::format("There is no scene \"{}\"", scene));
    scenes.ApplyChanges();
    // If the storage cannot save either, this notice is left out and only the one about saving is
    // shown.
    if (device_.storage->WasDamaged() && device_.storage->CanSave()) Tell(kDamagedSavesText);
    TellIfUnsaved();
}

void Game::Step() {
    device_.audio->Step();
    device_.http->Poll();
    app_.Step();
    TellIfUnsaved();
    // Comes last, so that the app's step still sees the input reported since the previous frame.
    input_.EndFrame();
}

void Game::Pause(bool paused) {
    device_.audio->SetPaused(paused);
    app_.Pause(paused);
    // Saves on coming back as well as on going away.
    preferences_.Save();
}

void Game::Leave() {
    constexpr int kLongestDelayFrames = 2 * kFramesPerSecond;
    input_.ReleaseAll();
    Pause(true);
    // Steps go on although the game is paused, so that requests are still polled and the cause of
    // the delay can end.
    for (int frame = 0; frame < kLongestDelayFrames && app_.Get<Lifecycle>().IsExitDelayed(); ++frame) {
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrameTime));
        Step();
    }
    app_.NotifyQuit();
    // Pause saved before the extra steps and the quit notification, so whatever they changed is
    // saved here.
    preferences_.Save();
}

/// Once when saving stops, and once when it works again.
void Game::TellIfUnsaved() {
    const bool can_save = device_.storage->CanSave();
    // The first failure passes this line and shows 2901; further failing frames return here, until
    // saving works again and shows 2902 once.
    if (can_save == !is_unsaved_told_) return;
    is_unsaved_told_ = !can_save;
    Tell(can_save ? kSavedAgainText : kUnsavedText);
}

void Game::Tell(int text) { app_.Get<Notices>().Show(app_.Get<Texts>().GetText(text)); }

bool Game::WantsToQuit() { return app_.Get<Lifecycle>().QuitRequested(); }

}  // namespace holdout
