// The measures that need a process of their own: the start, the window, and memory.

#include <sched.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "app/frame_pacer.h"
#include "desktop/render/renderer.h"
#include "desktop/window/gl_window.h"
#include "desktop/window/window_events.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "tests/support/test_game.h"
#include "tools/bench/figures.h"
#include "tools/bench/runs.h"
#include "tools/bench/siege.h"
#include "tools/playtest/autoplay.h"

namespace holdout {
namespace {

using namespace std::chrono_literals;

constexpr glm::ivec2 kScreen{1280, 720};
constexpr int kCores = 8;
/// A fight of the middle of a level: a dozen buildings, some turrets among them, and a crowd coming.
constexpr SiegeSize kBattle{.zombies = 30, .items = 24, .turrets = 4};
constexpr auto kBattleTime = 10s;
constexpr float kBattleWithoutWindow = 20;
constexpr int kLevelLoads = 50;
constexpr std::string_view kLevels[] = {"Level1", "Level2", "Level3", "Level4",  "Level5",   "Level6",
                                        "Level7", "Level8", "Level9", "Level10", "LevelFarm"};

void Tell(std::string_view name, double value) { fmt::print("{} {}\n", name, value); }

void TellMemory(std::string_view prefix) {
    const Memory memory = Memory::Now();
    Tell(fmt::format("{}_resident_mb", prefix), memory.resident);
    Tell(fmt::format("{}_peak_mb", prefix), memory.peak);
    Tell(fmt::format("{}_heap_mb", prefix), memory.heap);
}

/// As on a computer with eight cores, whatever this one has.
void KeepToEightCores() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return;
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < kCores; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed)) continue;
        CPU_SET(cpu, &chosen);
        ++taken;
    }
    sched_setaffinity(0, sizeof(chosen), &chosen);
}

double ThreadSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The level with its battle under way, the hero in the scripted player's hands.
class Battle {
public:
    explicit Battle(TestGame& game) : game_(game) {
        game.Load(kBattleLevel);
        PlaceItems(game.GetApp(), kBattle);
        game.First<ZombieRespawnSystemScr>().SkipTime();
        reinforcements_(game);
    }

    void Step() {
        KeepAlive(game_);
        game_.Step();
        reinforcements_(game_);
    }

private:
    TestGame& game_;
    Reinforcements reinforcements_{kBattle};
    Autoplay autoplay_{game_};
};

/// The game's own window loop, counting what it does.
void PlayInWindow(TestGame& game, GlWindow& window, Renderer& renderer, Battle& battle) {
    WindowEvents events(window, game.GetGame().GetInput());
    int frames = 0;
    int pictures = 0;
    int sleeps = 0;
    const double cpu_before = ThreadSeconds();
    const Stopwatch watch;
    const auto start = std::chrono::steady_clock::now();
    FramePacer pacer(start);
    for (; std::chrono::steady_clock::now() - start < kBattleTime; events.Pump()) {
        const int due = pacer.FramesDue(std::chrono::steady_clock::now());
        if (due == 0) {
            ++sleeps;
            std::this_thread::sleep_for(1ms);
            continue;
        }
        for (int frame = 0; frame < due; ++frame) battle.Step();
        frames += due;
        renderer.Draw(game.GetApp(), kScreen.x, kScreen.y);
        window.Present();
        ++pictures;
    }
    const double seconds = watch.Milliseconds() / 1000;
    Tell("pictures_per_second", pictures / seconds);
    Tell("frames_per_second", frames / seconds);
    Tell("pictures", pictures);
    Tell("frames", frames);
    Tell("sleeps", sleeps);
    Tell("main_thread_busy", (ThreadSeconds() - cpu_before) / seconds);
}

/// From nothing to a title screen that takes taps, drawn once, then a battle in the window.
void Window() {
    const Stopwatch start;
    GlWindow window(Display::Screen, kScreen);
    ShippedContent();
    TestGame game({.screen = kScreen});
    Renderer renderer(Renderer::BestQuality());
    if (!game.CanTap("SoloBt")) Fail("the title screen takes no taps");
    renderer.Draw(game.GetApp(), kScreen.x, kScreen.y);
    window.Present();
    Tell("menu_ms", start.Milliseconds());
    std::fflush(stdout);

    const Stopwatch loading;
    Battle battle(game);
    renderer.Draw(game.GetApp(), kScreen.x, kScreen.y);
    window.Present();
    Tell("level_with_picture_ms", loading.Milliseconds());
    PlayInWindow(game, window, renderer, battle);
    TellMemory("window");
}

/// A battle without a window, then one level after another.
void Levels() {
    ShippedContent();
    TestGame game;
    TellMemory("menu");
    {
        Battle battle(game);
        for (int frame = 0; frame < FramesIn(kBattleWithoutWindow); ++frame) battle.Step();
        TellMemory("battle");
    }
    Durations loads;
    for (int load = 1; load <= kLevelLoads; ++load) {
        const Stopwatch start;
        game.Load(kLevels[load % std::size(kLevels)]);
        loads.Add(start.Milliseconds());
        game.StepSeconds(1);
        // The same level comes round again every so many loads, so these two compare like with like.
        if (load == std::size(kLevels) || load == kLevelLoads - kLevelLoads % std::size(kLevels))
            TellMemory(fmt::format("load{}", load));
    }
    Tell("level_ms", loads.Mean());
    Tell("level_worst_ms", loads.Share(1));
}

}  // namespace

int RunChild(std::string_view name) {
    KeepToEightCores();
    if (name == "window") {
        Window();
    } else if (name == "levels") {
        Levels();
    } else {
        fmt::print(stderr, "holdout-bench: no measure is called {}\n", name);
        return 1;
    }
    fmt::print("{}\n", kLastLine);
    return 0;
}

}  // namespace holdout
