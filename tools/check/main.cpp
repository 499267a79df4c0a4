// Loads the content with the game's own loader and lists every mistake in it.

#include <fmt/core.h>

#include "engine/data/content.h"
#include "game/core/register.h"

int main(int argc, char** argv) try {
    using namespace holdout;
    const std::string argument = argc > 1 ? argv[1] : "";
    if (argc > 2 || argument.starts_with('-')) {
        fmt::print("Usage: holdout-check [DATA_FOLDER]\nLists every mistake in the game's data.\n");
        return argument == "--help" ? 0 : 2;
    }
    const Content content(GameRegistry(), ReadSourceFiles(argument.empty() ? ShippedDataFolder() : argument));
    for (const std::string& problem : content.Problems()) fmt::print("data/{}\n", problem);
    fmt::print("Content: {} templates, {} scenes, {} problems\n", content.Names<Object>().size(),
               content.SceneNames().size(), content.Problems().size());
    return content.Problems().empty() ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "holdout-check: {}\n", failure.what());
    return 2;
}
