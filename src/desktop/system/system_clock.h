/*
 * Gives the engine the current time from the C library's clock.
 */
#pragma once

#include <ctime>

#include "engine/device/wall_clock.h"

namespace holdout {

class SystemClock final : public WallClock {
public:
    std::int64_t Now() const override { return std::time(nullptr); }
};

}  // namespace holdout
