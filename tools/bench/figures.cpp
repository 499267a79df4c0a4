/*
 * Reads the processor clock of the calling thread and the memory of this process, and boils lists
 * of durations down to a mean or a tail value. Times come out in milliseconds and memory in
 * megabytes.
 */
#include "tools/bench/figures.h"

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>

#include "tests/support/process.h"

namespace holdout {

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

// Takes the nearest rank in a sorted copy, without interpolating. Of 600 values, 0.99 gives 0.99 *
// 599 = 593.01, so index 593; a share of 1 gives the largest. With no values it is 0, as is the
// mean.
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
    const auto figure = [](std::string_view name) {
        return static_cast<double>(MemoryFigure(getpid(), name)) / kBytesPerMegabyte;
    };
    return {figure("VmRSS"), figure("VmHWM"), static_cast<double>(heap.uordblks) / kBytesPerMegabyte};
}

}  // namespace holdout
