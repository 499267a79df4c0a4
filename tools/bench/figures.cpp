#include "tools/bench/figures.h"

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <string>

namespace holdout {
namespace {

constexpr double kKilobytesPerMegabyte = 1024;

/// A line such as "VmRSS:     1234 kB" of /proc/self/status.
double StatusLine(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / kKilobytesPerMegabyte;
    }
    return 0;
}

}  // namespace

double ThreadStopwatch::Now() {
    constexpr double kMillisecondsPerSecond = 1e3;
    constexpr double kMillisecondsPerNanosecond = 1e-6;
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * kMillisecondsPerSecond +
           static_cast<double>(now.tv_nsec) * kMillisecondsPerNanosecond;
}

double Durations::Mean() const {
    if (values_.empty()) return 0;
    return std::accumulate(values_.begin(), values_.end(), 0.0) / static_cast<double>(values_.size());
}

double Durations::Share(double share) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    const auto rank = static_cast<size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)));
    return sorted[std::min(rank, sorted.size() - 1)];
}

Memory Memory::Now() {
    constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
    const struct mallinfo2 heap = mallinfo2();
    return {StatusLine("VmRSS"), StatusLine("VmHWM"), static_cast<double>(heap.uordblks) / kBytesPerMegabyte};
}

}  // namespace holdout
