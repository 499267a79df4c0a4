// The game, in a window.

#include <chrono>
#include <thread>

#include "app/frame_pacer.h"
#include "app/game.h"
#include "app/shipped_content.h"
#include "desktop/audio/mixer_audio.h"
#include "desktop/desktop_device.h"
#include "desktop/render/renderer.h"
#include "desktop/system/browser.h"
#include "desktop/system/settings_file.h"
#include "desktop/system/stop_signals.h"
#include "desktop/window/gl_window.h"
#include "desktop/window/system_clipboard.h"
#include "desktop/window/window_events.h"
#include "engine/ui/font.h"

namespace holdout {
namespace {

using namespace std::chrono_literals;

/// Brings a game its input, its time and its pictures until somebody ends it.
class WindowLoop {
public:
    WindowLoop(Game& game, GlWindow& window) : game_(game), window_(window), events_(window, game.GetInput()) {}

    void Run() {
        events_.Pump();
        game_.Begin();
        FramePacer pacer(std::chrono::steady_clock::now());
        for (; !IsOver(); events_.Pump()) {
            if (events_.IsMinimised()) WaitInBackground();
            Advance(pacer.FramesDue(std::chrono::steady_clock::now()));
        }
        game_.Leave();
    }

private:
    bool IsOver() const { return events_.WasClosed() || game_.WantsToQuit() || StopWasSignalled(); }

    void Advance(int frames) {
        if (frames == 0) return std::this_thread::sleep_for(1ms);
        for (int frame = 0; frame < frames; ++frame) game_.Step();
        const glm::ivec2 size = game_.GetInput().ScreenSize();
        renderer_.Draw(game_.GetApp(), size.x, size.y);
        window_.Present();
    }

    void WaitInBackground() {
        game_.Pause(true);
        for (; events_.IsMinimised() && !IsOver(); events_.Pump()) std::this_thread::sleep_for(50ms);
        game_.Pause(false);
    }

    Game& game_;
    GlWindow& window_;
    WindowEvents events_;
    Renderer renderer_{Renderer::BestQuality()};
};

void Play(DesktopDevice& desktop, glm::ivec2 size) {
    GlWindow window(Display::Screen, size);
    const std::unique_ptr<const Content> content = LoadShippedContent(desktop.GetLog());
    const std::unique_ptr<MixerAudio> audio = MixerAudio::Open(*content, desktop.GetLog());
    SystemClipboard clipboard;
    Browser browser(desktop.GetLog());

    Device device = desktop.AsDevice();
    if (audio) device.audio = audio.get();
    device.clipboard = &clipboard;
    device.links = &browser;
    Game game(*content, device, FreshSeed(), desktop.Sink());
    // A missing font ends the program here, with one line, instead of failing every text in turn.
    game.GetApp().Get<Font>();
    WindowLoop(game, window).Run();
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) try {
    using namespace holdout;
    HoldStopSignals();
    const std::optional<Options> options = ParseOptions(Program::Game, argc, argv);
    if (!options) return 0;
    DesktopDevice desktop(*options);
    if (options->print_settings) {
        fmt::print("# data folder={}\n# settings folder={}\n{}", desktop.GetFolders().data.string(),
                   desktop.GetFolders().config.string(), FormatSettings(desktop.AsDevice().settings));
    } else {
        Play(desktop, {options->width, options->height});
    }
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "holdout: {}\n", failure.what());
    return 1;
}
