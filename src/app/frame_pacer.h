#pragma once

#include <chrono>

namespace holdout {

/// Shares real time out in frames of 1/60 s, however fast or slow the display is.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// Beyond this the game slows down instead of falling ever further behind.
    static constexpr int kMostFramesAtOnce = 12;

    explicit FramePacer(Time start) : last_(start) {}

    /// How many frames to run before the next picture; 0 means that it is too early for one.
    int FramesDue(Time now);

private:
    Time last_;
    double owed_ = 0;
};

}  // namespace holdout
