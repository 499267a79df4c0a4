// How the two servers hold up against clients that mean them harm. It starts the servers that are built beside
// it, each on a free port of 127.0.0.1, so nothing else is reached.

#include <fmt/core.h>

#include <string_view>

#include "tools/siege/relay_siege.h"
#include "tools/siege/web_siege.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: holdout-siege [web | relay]
Sets hostile clients on both servers, in about five minutes, or on the one named, and prints what they bore.
)";

}  // namespace

int main(int argc, char** argv) try {
    using namespace holdout;
    const std::string_view only = argc == 2 ? argv[1] : "";
    if (argc > 2 || (argc == 2 && only != "web" && only != "relay")) {
        fmt::print("{}", kUsage);
        return only == "--help" ? 0 : 2;
    }
    if (only != "relay") {
        BesiegeWithSlowClients();
        BesiegeWithFields();
        BesiegeWithChunks();
        TimeLogins();
        BesiegeWithLogins();
    }
    if (only != "web") {
        BesiegeWithRoomFloods();
        BesiegeWithDeafMembers();
        BesiegeWithUnreadLists();
        BesiegeWithACrowd();
    }
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "holdout-siege: {}\n", failure.what());
    return 1;
}
