// How the two servers hold up against clients that mean them harm, all on this machine:
//
//     holdout-siege            every siege, in about two minutes
//     holdout-siege web        the web server's alone
//     holdout-siege relay      the relay's alone
//
// It starts the servers that are built beside it, each on a free port of 127.0.0.1.

#include <fmt/core.h>

#include <string_view>

#include "tools/siege/relay_siege.h"
#include "tools/siege/web_siege.h"

int main(int argc, char** argv) try {
    using namespace holdout;
    const std::string_view only = argc > 1 ? argv[1] : "";
    if (only.empty() || only == "web") {
        BesiegeWithSlowClients();
        BesiegeWithFields();
        TimeLogins();
    }
    if (only.empty() || only == "relay") BesiegeWithJoins();
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "holdout-siege: {}\n", failure.what());
    return 1;
}
