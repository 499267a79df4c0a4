#include "tests/soak/room_soak.h"

#include <cstdlib>

namespace holdout {
namespace {

/// A seed whose first seconds see a player join, one leave and the host's game die.
constexpr std::uint32_t kShortSeed = 3;
constexpr float kShortSeconds = 12;
constexpr float kLongSeconds = 60;

std::string Replay(std::uint32_t seed, float seconds) {
    return fmt::format(
        "replay it with HOLDOUT_SOAK_SEEDS={} HOLDOUT_SOAK_SECONDS={} build/release/bin/test-soak "
        "--gtest_filter='*Environment*'",
        seed, seconds);
}

TEST(RoomSoak, OneShortSeedKeepsEveryRule) {
    const std::optional<std::string> broken = RoomSoak(kShortSeed, kShortSeconds).Run();
    EXPECT_FALSE(broken) << *broken << "; " << Replay(kShortSeed, kShortSeconds);
}

/// The long run, outside the suite: HOLDOUT_SOAK_SEEDS=1-200 build/release/bin/test-soak. Each seed plays
/// HOLDOUT_SOAK_SECONDS, a minute unless set, and its verdict is printed as it ends.
TEST(RoomSoak, SeedsFromTheEnvironment) {
    const char* range = std::getenv("HOLDOUT_SOAK_SEEDS");
    if (range == nullptr) GTEST_SKIP() << "set HOLDOUT_SOAK_SEEDS to FIRST-LAST, or to one seed";
    const char* length = std::getenv("HOLDOUT_SOAK_SECONDS");
    const float seconds = length != nullptr ? std::strtof(length, nullptr) : kLongSeconds;
    char* rest = nullptr;
    const auto first = static_cast<std::uint32_t>(std::strtoul(range, &rest, 10));
    const auto last = *rest == '-' ? static_cast<std::uint32_t>(std::strtoul(rest + 1, nullptr, 10)) : first;
    int failed = 0;
    for (std::uint32_t seed = first; seed <= last; ++seed) {
        RoomSoak soak(seed, seconds);
        const std::optional<std::string> broken = soak.Run();
        fmt::print("seed {}: {} ({})\n", seed, broken ? *broken : "kept every rule", soak.Summary());
        std::fflush(stdout);
        if (broken) {
            ++failed;
            ADD_FAILURE() << *broken << "; " << Replay(seed, seconds);
        }
    }
    fmt::print("{} passed, {} failed\n", last - first + 1 - failed, failed);
}

}  // namespace
}  // namespace holdout
