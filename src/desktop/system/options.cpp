/*
 * Turns the command line into Options with CLI11. The parser gets the options that both programs
 * share, then those of the program asked for, and writes straight into the Options that is
 * returned. A request for help is printed and gives none, while other errors pass up to the
 * caller.
 */
#include "desktop/system/options.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <sstream>

#include "engine/core/failure.h"

namespace holdout {
namespace {

void ReadSize(const std::string& text, Options& options) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    const auto fits = [](int side) { return side >= kSmallest && side <= kLargest; };
    std::istringstream in(text);
    char times = 0;
    in >> options.width >> times >> options.height;
    // The second number must end the text: "1280x720" passes, while "1280x720p" leaves a letter
    // over and "1280" lacks the rest.
    if (in.fail() || !in.eof() || times != 'x' || !fits(options.width) || !fits(options.height)) {
        Fail(fmt::format("--size takes WxH, each from {} to {}, such as 1280x720", kSmallest, kLargest));
    }
}

void AddGameOptions(CLI::App& parser, Options& options) {
    parser.add_option("--data-dir", options.data_dir, "Keep saves, settings and the log in this folder")
        ->type_name("DIR");
    // A list option would otherwise take the words after its value as more values; this way each
    // --set takes one.
    parser.add_option("--set", options.overrides, "Override a setting for this run; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    // This runs only when --size is given, so the defaults in Options stand otherwise. It holds a
    // reference, so the options must outlive the parsing.
    const auto read_size = [&options](const std::string& size) { ReadSize(size, options); };
    parser.add_option_function<std::string>("--size", read_size, "The screen's size (1280x720)")->type_name("WxH");
}

}  // namespace

std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Holdout: hold out against waves of zombies, alone or with friends.", "holdout");
    AddGameOptions(parser, options);
    if (program == Program::Game) {
        parser.add_flag("--print-settings", options.print_settings, "Print the settings in force and exit");
    } else {
        parser.name("holdout-playtest");
        parser.description("Holdout without a window: one command a line in, one line of JSON out. Try \"help\".");
        parser.add_option("--seed", options.seed, "Makes the run repeatable")->type_name("N");
        parser.add_option("--scene", options.scene, "Begin in this scene instead of the title screen");
    }
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    }
    return options;
}

}  // namespace holdout
