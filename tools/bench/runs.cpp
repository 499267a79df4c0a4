/*
 * Registers the benchmarks and carries them out. The sieges run inside this process and time the
 * host's frames against a bare physics world, while the window and level measures run in a child
 * process, whose "name value" lines become counters. What has to outlast a single benchmark, the
 * virtual display and the siege durations, is kept in one shared State. Register must come before
 * the benchmarks run, and Summarise after them.
 */
#include "tools/bench/runs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>
#include <sstream>

#include "tests/support/process.h"
#include "tools/bench/siege.h"

namespace holdout {
namespace {

// Used for the siege and for the bare world alike, so that their means and tails rest on equally
// many samples.
constexpr int kSiegeFrames = 600;
constexpr SiegeSize kSiege;
constexpr SiegeSize kDoubleSiege{
    .zombies = 2 * kSiege.zombies, .items = 2 * kSiege.items, .turrets = 2 * kSiege.turrets};

std::string SelfPath() { return BuiltProgram("holdout-bench"); }

/// A screen of its own, so that nothing else that is shown costs the window anything.
class VirtualDisplay {
public:
    // With -displayfd 1 the server writes the number it chose to its output once it is ready, so
    // reading that line also waits for it: "99" becomes DISPLAY=:99. The server must be declared
    // before the variable, since members are built in that order.
    VirtualDisplay() : variable_("DISPLAY=:" + server_.ReadLine()) {}
    ~VirtualDisplay() { server_.Signal(SIGTERM); }
    const std::string& Variable() const { return variable_; }

private:
    Process server_{{"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-screen", "0", "1280x720x24"}};
    std::string variable_;
};

/// Runs one measure in a process of its own. The menu's figure is given again as seen from here, from the
/// program's own start.
Figures RunAlone(std::string_view name, const std::vector<std::string>& environment) {
    // Started before the child, so that the launch figure includes creating the process and
    // loading the program.
    const Stopwatch start;
    Process child({SelfPath(), std::string(kChildFlag), std::string(name)}, environment);
    Figures figures;
    for (std::string line = child.ReadLine(); line != kLastLine; line = child.ReadLine()) {
        std::istringstream words(line);
        std::string key;
        double value = 0;
        // Lines that are not a name and a number are passed over.
        if (!(words >> key >> value)) continue;
        figures[key] = value;
        // Taken when the line arrives, which is why the child flushes its output right after
        // writing this figure.
        if (key == kMenuFigure) figures["launch_to_menu_ms"] = start.Milliseconds();
    }
    if (const int code = child.Finish(); code != 0)
        Fail(fmt::format("the measure {} ended with {}: {}", name, code, child.Errors()));
    return figures;
}

/// A measure that cannot be taken, as without a display server, is reported as such, and the others still run.
void Report(benchmark::State& state, const std::function<Figures()>& measure) {
    for (auto _ : state) {
        try {
            for (const auto& [key, value] : measure()) state.counters[key] = value;
        } catch (const std::exception& failure) {
            // After an error the benchmark loop has to be left at once, hence the break.
            state.SkipWithError(failure.what());
            break;
        }
    }
}

}  // namespace

struct Benchmarks::State {
    std::optional<VirtualDisplay> display;
    // Thread times by number of zombies, kept after the runs for Summarise.
    std::map<int, Durations> siege_frames;

    std::vector<std::string> WindowEnvironment() {
        // Started on first use, so a filter that leaves out the window needs no display server.
        if (!display) display.emplace();
        return {display->Variable(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=none",
                "LIBGL_ALWAYS_SOFTWARE=1"};
    }

    /// The time is real time; the figures are the thread's own, which other programs on the machine disturb less.
    void Siege(benchmark::State& state, SiegeSize size) {
        // Qualified because this method's own name hides the class. Building it here keeps the
        // set-up and the settling out of the measured loop.
        holdout::Siege siege(size);
        // Repeated runs of one size add to the same durations, whereas the real times start
        // afresh.
        Durations& frames = siege_frames[size.zombies];
        Durations walls;
        double zombies = 0;
        for (auto _ : state) {
            const Took took = siege.Step();
            frames.Add(took.thread);
            walls.Add(took.wall);
            zombies += siege.Zombies();
            // The library wants seconds, and Took holds milliseconds.
            state.SetIterationTime(took.wall / 1000);
        }
        // Built after the loop, from the host's world as the last frame left it, so both deal with
        // a crowd of the same kind.
        BareBullet bare(siege.Host().GetWorld());
        Durations steps;
        for (int step = 0; step < kSiegeFrames; ++step) steps.Add(bare.Step().thread);
        state.counters["frame_ms"] = frames.Mean();
        state.counters["frame_p99_ms"] = frames.Share(0.99);
        state.counters["frame_real_p99_ms"] = walls.Share(0.99);
        state.counters["bare_bullet_ms"] = steps.Mean();
        state.counters["bare_bullet_p99_ms"] = steps.Share(0.99);
        state.counters["times_bare_bullet"] = frames.Mean() / steps.Mean();
        state.counters["zombies"] = zombies / static_cast<double>(state.iterations());
        state.counters["items"] = siege.Items();
        state.counters["bodies"] = bare.Bodies();
    }
};

Benchmarks::Benchmarks() : state_(std::make_unique<State>()) {}

// Defaulted here, where State is complete; the header only declares it, and unique_ptr could not
// delete it there.
Benchmarks::~Benchmarks() = default;

// The registered functions keep a reference to the state, so this object must live until the
// benchmarks have run.
void Benchmarks::Register() {
    State& state = *state_;
    for (const SiegeSize size : {kSiege, kDoubleSiege}) {
        benchmark::RegisterBenchmark(fmt::format("Siege/{}zombies/{}items", size.zombies, size.items).c_str(),
                                     [&state, size](benchmark::State& run) { state.Siege(run, size); })
            ->Iterations(kSiegeFrames)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Window/menu_then_battle",
                                 [&state](benchmark::State& run) {
                                     Report(run, [&state] { return RunAlone("window", state.WindowEnvironment()); });
                                 })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("NoWindow/battle_then_50_levels",
                                 [](benchmark::State& run) { Report(run, [] { return RunAlone("levels", {}); }); })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

void Benchmarks::Summarise() const {
    const auto& frames = state_->siege_frames;
    // With a filter, one of the sizes may not have run, and then there is nothing to compare.
    // Means of 2 ms and 5 ms would print 2.50.
    if (frames.contains(kSiege.zombies) && frames.contains(kDoubleSiege.zombies)) {
        fmt::print("Twice the zombies and items cost {:.2f} times as much per host frame.\n",
                   frames.at(kDoubleSiege.zombies).Mean() / frames.at(kSiege.zombies).Mean());
    }
}

}  // namespace holdout
