#include "app/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace holdout {

int FramePacer::FramesDue(Time now) {
    // A display at about 60 Hz should get one frame for each picture although its timing wavers,
    // so a single frame may run somewhat early or late. The difference stays on the books.
    constexpr double kEarliest = 0.5;
    constexpr double kLatest = 1.75;
    owed_ += std::chrono::duration<double>(now - last_).count() * kFramesPerSecond;
    owed_ = std::min<double>(owed_, kMostFramesAtOnce);
    last_ = now;
    const int due = owed_ < kLatest ? static_cast<int>(owed_ >= kEarliest) : static_cast<int>(std::lround(owed_));
    owed_ -= due;
    return due;
}

}  // namespace holdout
