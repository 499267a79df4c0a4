/*
 * Gives the fuzzers their shared content, an optional log to stderr, and a check that aborts on
 * the first logged error that nobody expected.
 */
#include "tools/fuzz/fuzz_game.h"

#include <algorithm>
#include <cstdlib>

#include "app/shipped_content.h"
#include "game/foundation/string_tools.h"
#include "tools/fuzz/records.h"

namespace holdout {

const Content& FuzzedContent() {
    static const std::unique_ptr<const Content> content = LoadShippedContent(Log(nullptr));
    return *content;
}

LogSink FuzzLog() {
    if (std::getenv("HOLDOUT_FUZZ_LOG") == nullptr) return nullptr;
    return [](LogLevel /*level*/, std::string_view line) { fmt::print(stderr, "{}\n", line); };
}

void StopOnErrors(Driver& driver, std::initializer_list<std::string_view> expected) {
    // Errors are matched by fragment, so one expected text covers every message that contains it;
    // with an empty list, any error ends the run.
    for (const std::string& error : driver.TakeErrors()) {
        const auto explains = [&error](std::string_view fragment) { return Contains(error, fragment); };
        if (std::ranges::any_of(expected, explains)) continue;
        Require(false, ("The game logged an error: " + error).c_str());
    }
}

}  // namespace holdout
