/*
 * Turns one 64-bit state into repeatable draws; the other methods all draw through Next, so the
 * number and order of calls decide what follows.
 */
#include "engine/core/random.h"

namespace holdout {

// SplitMix64. The standard library's distributions differ between its makers, so none is used.
uint64_t Random::Next() {
    uint64_t mixed = state_ += 0x9E3779B97F4A7C15U;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9U;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBU;
    return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int max) {
    // An empty range uses up no draw.
    if (max <= min) return min;
    // Widened first, since `max - min` can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    // A float holds 24 bits exactly; dividing by the largest such number makes `max` reachable.
    constexpr uint64_t kLargest = (1U << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() & kLargest) / kLargest);
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0F, 2 * kPi);
    // Without the square root, points would crowd around the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace holdout
