#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tools/playtest/autoplay.h"

namespace holdout {

class Driver;

/// What the commands work on.
struct Playtest {
    Driver& driver;
    /// Draws the frame into a PNG file.
    std::function<void(const std::string& path)> take_shot;
    /// Asked during long commands, which end early when it says so.
    std::function<bool()> is_stopping = [] { return false; };
    std::unique_ptr<Autoplay> autoplay = nullptr;
};

struct Answer {
    bool ok = true;
    std::string json;  ///< One line.
};

/// Carries out one line of the playtest language; docs/playtest.md lists it.
Answer RunCommand(Playtest& playtest, std::string_view line);

}  // namespace holdout
