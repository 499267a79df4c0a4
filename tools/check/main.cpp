// Loads the content with the game's own loader and lists every mistake and gap in it.

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/content.h"
#include "game/core/register.h"
#include "tools/check/gaps.h"

// The exit code tells a script what happened: 0 when nothing is wrong, 1 when problems were
// listed, 2 when the arguments are bad or an exception ended the run.
int main(int argc, char** argv) try {
    using namespace holdout;
    const std::string argument = argc > 1 ? argv[1] : "";
    constexpr std::string_view kUsage = "Usage: holdout-check [DATA_FOLDER]\nLists every mistake in the game's data.\n";
    if (argument == "-h" || argument == "--help") {
        fmt::print("{}", kUsage);
        return 0;
    }
    if (argc > 2 || argument.starts_with('-')) {
        fmt::print(stderr, "{}; see holdout-check --help.\n",
                   argc > 2 ? "holdout-check takes one data folder at most" : "Unknown option " + argument);
        return 2;
    }
    // With no argument, or an empty one, the shipped folder is read.
    const Content content(GameRegistry(), ReadSourceFiles(argument.empty() ? ShippedDataFolder() : argument));
    std::vector<std::string> problems = content.Problems();
    // The loader's own problems come first and the gaps after them, and both count towards the
    // exit code.
    std::ranges::copy(FindGaps(content), std::back_inserter(problems));
    for (const std::string& problem : problems) fmt::print("data/{}\n", problem);
    fmt::print("Content: {} templates, {} scenes, {} problems\n", content.Names<Object>().size(),
               content.SceneNames().size(), problems.size());
    return problems.empty() ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "holdout-check: {}\n", failure.what());
    return 2;
}
