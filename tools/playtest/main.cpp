// The game without a window, driven by commands on standard input.

#include <poll.h>
#include <unistd.h>

#include <cstdio>

#include "app/shipped_content.h"
#include "desktop/desktop_device.h"
#include "desktop/render/png.h"
#include "desktop/render/renderer.h"
#include "desktop/system/stop_signals.h"
#include "desktop/window/offscreen_context.h"
#include "tools/playtest/command_line.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/driver.h"

namespace holdout {
namespace {

/// None at the end of the input, or once the program is asked to stop.
std::optional<std::string> ReadLine() {
    constexpr int kPatienceMilliseconds = 100;
    std::string line;
    while (!StopWasSignalled()) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, kPatienceMilliseconds) <= 0) continue;
        char letter = 0;
        if (read(STDIN_FILENO, &letter, 1) != 1) return line.empty() ? std::nullopt : std::optional(line);
        if (letter == '\n') return line;
        line += letter;
    }
    return std::nullopt;
}

/// Made for the first picture, so that a run without any needs no OpenGL.
struct Photographer {
    OffscreenContext context;
    Renderer renderer{Quality::Rich};
};

/// Tells whether every command succeeded.
bool AnswerCommands(Playtest& playtest) {
    bool all_ok = true;
    while (const std::optional<std::string> line = ReadLine()) {
        if (CommandLine(*line).IsAtEnd()) continue;
        const Answer answer = RunCommand(playtest, *line);
        all_ok = all_ok && answer.ok;
        if (std::puts(answer.json.c_str()) < 0 || std::fflush(stdout) != 0) return false;
    }
    return all_ok;
}

bool RunPlaytest(const Options& options) {
    DesktopDevice desktop(options);
    const std::unique_ptr<const Content> content = LoadShippedContent(desktop.GetLog());
    Driver driver(*content, desktop.Sink());
    driver.Start(desktop.AsDevice(), options.seed.value_or(FreshSeed()), SceneName::kTitle,
                 {options.width, options.height});
    // The title wakes the controller, which a level needs to give the player a hero.
    if (!options.scene.empty()) {
        driver.GetGame().Begin(options.scene);
        driver.Step();
    }
    std::optional<Photographer> photographer;
    const auto take_shot = [&](const std::string& path) {
        if (!photographer) photographer.emplace();
        SavePng(photographer->renderer.Capture(driver.GetApp(), options.width, options.height), path);
    };
    Playtest playtest{driver, take_shot, StopWasSignalled};
    const bool all_ok = AnswerCommands(playtest);
    driver.GetGame().Leave();
    return all_ok;
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) try {
    using namespace holdout;
    HoldStopSignals();
    const std::optional<Options> options = ParseOptions(Program::Playtest, argc, argv);
    return !options || RunPlaytest(*options) ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "holdout-playtest: {}\n", failure.what());
    return 2;
}
