// The measures that need a process of their own: the start, the window, and memory.

#include <sched.h>
#include <sys/resource.h>

#include <chrono>

#include "app/window_loop.h"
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
constexpr auto kMenuTime = 3s;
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

/// Runs the game's own window loop for a while, and tells what it did.
void Watch(std::string_view prefix, WindowLoop& loop, std::chrono::seconds length) {
    const WindowLoop::Tally before = loop.Counted();
    const double busy_before = ThreadSeconds();
    const Stopwatch watch;
    loop.Run([&] { return watch.Milliseconds() >= std::chrono::milliseconds(length).count(); });
    const double seconds = watch.Milliseconds() / 1000;
    const WindowLoop::Tally& after = loop.Counted();
    const auto tell = [prefix](std::string_view name, double value) {
        Tell(fmt::format("{}_{}", prefix, name), value);
    };
    tell("pictures_per_second", (after.pictures - before.pictures) / seconds);
    tell("frames_per_second", (after.frames - before.frames) / seconds);
    tell("naps", after.naps - before.naps);
    tell("main_thread_busy", (ThreadSeconds() - busy_before) / seconds);
}

/// Runs the loop until it has drawn one more picture.
void DrawOnce(WindowLoop& loop) {
    const int pictures = loop.Counted().pictures;
    loop.Run([&] { return loop.Counted().pictures > pictures; });
}

/// From nothing to a title screen that takes taps, drawn once, then a battle in the window.
void Window() {
    const Stopwatch start;
    GlWindow window(Display::Screen, kScreen);
    ShippedContent();
    TestGame game({.screen = kScreen});
    WindowLoop loop(game.GetGame(), window);
    if (!game.CanTap("SoloBt")) Fail("the title screen takes no taps");
    DrawOnce(loop);
    Tell(kMenuFigure, start.Milliseconds());
    std::fflush(stdout);
    Watch("menu", loop, kMenuTime);
    TellMemory("menu");

    const Stopwatch loading;
    Battle battle(game);
    DrawOnce(loop);
    Tell("level_with_picture_ms", loading.Milliseconds());
    loop.SetStep([&] { battle.Step(); });
    Watch("battle", loop, kBattleTime);
    TellMemory("battle_window");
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
