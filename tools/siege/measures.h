#pragma once

#include <fmt/core.h>

#include <chrono>
#include <cstddef>
#include <string>

#include "tests/support/process.h"

namespace holdout {

using SiegeClock = std::chrono::steady_clock;

inline double Megabytes(std::size_t bytes) {
    constexpr double kBytesInMegabyte = 1 << 20;
    return static_cast<double>(bytes) / kBytesInMegabyte;
}

inline double MillisecondsSince(SiegeClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SiegeClock::now() - start).count();
}

/// From the line with which a server says where it listens.
inline int PortIn(const std::string& line) { return std::stoi(line.substr(line.rfind(':') + 1)); }

/// What a server holds, as the system counts it: before an attack, at its peak, and after it.
class MemoryWatch {
public:
    explicit MemoryWatch(pid_t server) : server_(server), before_(MemoryFigure(server, "VmRSS")) { ForgetPeak(server); }

    std::string Peak() const {
        return fmt::format("{:.1f} MB before, {:.1f} MB at the peak", Megabytes(before_),
                           Megabytes(MemoryFigure(server_, "VmHWM")));
    }
    std::string Now() const { return fmt::format("{:.1f} MB", Megabytes(MemoryFigure(server_, "VmRSS"))); }

private:
    pid_t server_;
    std::size_t before_;
};

}  // namespace holdout
