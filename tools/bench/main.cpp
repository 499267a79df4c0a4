// How fast the game runs and how much memory it takes, on the shipped data:
//
//     holdout-bench                          everything
//     holdout-bench --benchmark_filter=Siege the host of a crowded room alone
//
// The window's figures come from a software-drawn window on a virtual display of its own, and need Xvfb.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <string_view>

#include "tools/bench/runs.h"

int main(int argc, char** argv) try {
    using namespace holdout;
    if (argc == 3 && std::string_view(argv[1]) == kChildFlag) return RunChild(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Benchmarks bench;
    bench.Register();
    benchmark::RunSpecifiedBenchmarks();
    bench.Summarise();
    benchmark::Shutdown();
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "holdout-bench: {}\n", failure.what());
    return 1;
}
