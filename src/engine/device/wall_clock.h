#pragma once

#include <cstdint>

namespace holdout {

/// The calendar's time, for the few rules that span runs. Everything else counts frames.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Seconds since the start of 1970, UTC.
    virtual std::int64_t Now() const = 0;
};

}  // namespace holdout
