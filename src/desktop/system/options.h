#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace holdout {

enum class Program { Game, Playtest };

/// The command line of the game, and of the playtest driver.
struct Options {
    std::string data_dir;
    std::vector<std::string> overrides;  ///< Each "key=value".
    int width = 1280;
    int height = 720;
    bool print_settings = false;
    std::optional<std::uint64_t> seed;
    std::string scene;
};

/// None when the help was asked for, and printed. Fails on a bad option.
std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace holdout
