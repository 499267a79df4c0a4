// The game, in a window.

#include "app/game.h"
#include "app/shipped_content.h"
#include "app/window_loop.h"
#include "desktop/audio/mixer_audio.h"
#include "desktop/desktop_device.h"
#include "desktop/system/browser.h"
#include "desktop/system/settings_file.h"
#include "desktop/system/stop_signals.h"
#include "desktop/window/system_clipboard.h"
#include "engine/ui/font.h"

namespace holdout {
namespace {

// Declaration order sets the lifetimes: the loop and the game are destroyed before the window,
// content, audio, clipboard and browser that they use through references and pointers.
void Play(DesktopDevice& desktop, glm::ivec2 size) {
    GlWindow window(Display::Screen, size);
    const std::unique_ptr<const Content> content = LoadShippedContent(desktop.GetLog());
    const std::unique_ptr<MixerAudio> audio = MixerAudio::Open(*content, desktop.GetLog());
    SystemClipboard clipboard;
    Browser browser(desktop.GetLog());

    Device device = desktop.AsDevice();
    // If no mixer could be opened, the device keeps the audio it came with.
    if (audio) device.audio = audio.get();
    device.clipboard = &clipboard;
    device.links = &browser;
    Game game(*content, device, FreshSeed(), desktop.Sink());
    // A missing font ends the program here, with one line, instead of failing every text in turn.
    game.GetApp().Get<Font>();
    // Made before Begin, because its constructor subscribes to scene loads and would miss the
    // first one.
    WindowLoop loop(game, window);
    loop.Pump();
    game.Begin();
    loop.Run();
    game.Leave();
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
        // This branch opens no window. The folders are printed behind a # to set them apart from
        // the settings.
        fmt::print("# data folder={}\n# settings folder={}\n{}", desktop.GetFolders().data.string(),
                   desktop.GetFolders().config.string(), FormatSettings(desktop.AsDevice().settings));
    } else {
        Play(desktop, {options->width, options->height});
    }
    return 0;
} catch (const std::exception& failure) {
    // The locals of main's body, the desktop included, are already destroyed when this runs.
    fmt::print(stderr, "holdout: {}\n", failure.what());
    return 1;
}
