#include "app/window_loop.h"

#include <malloc.h>

#include <chrono>
#include <thread>

#include "app/frame_pacer.h"
#include "desktop/system/stop_signals.h"
#include "engine/core/scenes.h"
#include "engine/device/picture_times.h"

namespace holdout {

using namespace std::chrono_literals;

WindowLoop::WindowLoop(Game& game, GlWindow& window)
    : game_(game), window_(window), events_(window, game.GetInput()), step_([&game] { game.Step(); }) {
    game.GetApp().Get<Scenes>().OnLoaded.Subscribe(
        [flag = has_new_scene_](const std::string& /*name*/, LoadMode /*mode*/) { *flag = true; });
}

void WindowLoop::Run(const std::function<bool()>& until) {
    FramePacer pacer(std::chrono::steady_clock::now());
    for (; !IsOver() && !(until && until()); events_.Pump()) {
        if (events_.IsMinimised()) WaitInBackground();
        Advance(pacer.FramesDue(std::chrono::steady_clock::now()));
    }
}

bool WindowLoop::IsOver() const { return events_.WasClosed() || game_.WantsToQuit() || StopWasSignalled(); }

void WindowLoop::Advance(int frames) {
    if (frames == 0) {
        // Time to spare goes first to what would hold up a later picture, once the first is on the screen.
        if (tally_.pictures > 0 && renderer_.WarmUp(game_.GetApp().GetContent())) return;
        ++tally_.naps;
        return std::this_thread::sleep_for(1ms);
    }
    const auto now = std::chrono::steady_clock::now();
    auto& times = game_.GetApp().Get<PictureTimes>();
    if (tally_.pictures > 0) times.SecondsBetween = std::chrono::duration<float>(now - last_picture_).count();
    ++times.Number;
    last_picture_ = now;
    for (int frame = 0; frame < frames; ++frame) step_();
    tally_.frames += frames;
    const glm::ivec2 size = game_.GetInput().ScreenSize();
    renderer_.Draw(game_.GetApp(), size.x, size.y);
    window_.Present();
    ++tally_.pictures;
    // Loading a level and drawing it the first time leave much of the heap free, which would otherwise stay
    // with the process for as long as it runs.
    if (std::exchange(*has_new_scene_, false)) malloc_trim(0);
}

void WindowLoop::WaitInBackground() {
    game_.Pause(true);
    for (; events_.IsMinimised() && !IsOver(); events_.Pump()) std::this_thread::sleep_for(50ms);
    game_.Pause(false);
}

}  // namespace holdout
