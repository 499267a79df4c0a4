#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace holdout {

inline constexpr int kFramesPerSecond = 60;
/// The length of every frame and of every physics step, in seconds.
inline constexpr float kFrameTime = 1.0F / kFramesPerSecond;

/// The whole frames that last at least `seconds`: 0.2 s is exactly 12.
constexpr int FramesIn(float seconds) {
    constexpr double kRoundingSlack = 0.005;
    return SaturatingInt(static_cast<double>(seconds) * kFramesPerSecond + 1 - kRoundingSlack);
}

/// The game's time. Compare frames, not seconds, where a boundary matters.
class Clock {
public:
    /// The number of the running frame; 0 before the first.
    int64_t Frame() const { return frame_; }
    float Seconds() const { return static_cast<float>(frame_) / kFramesPerSecond; }

private:
    friend class App;
    int64_t frame_ = 0;
};

}  // namespace holdout
