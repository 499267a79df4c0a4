/*
 * Works out the value of a track at a point of its clip. Track::At shifts the time by its lead,
 * adds up its curves and applies the sign.
 */
#include "engine/animation/track.h"

#include "engine/core/math.h"

namespace holdout {
namespace {

/// The place within a cycle. The end of a cycle stays its end, which is where a finished clip rests.
float Wrap(float time) { return time == 0 ? 0 : time - std::ceil(time) + 1; }

// A cubic Hermite curve: it meets both values with both slopes. The times must differ, as the span
// divides. From 0 to 1 with flat slopes, a quarter of the way gives 0.156.
float Between(const Curve::Key& from, const Curve::Key& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float eased = from.value + (to.value - from.value) * t * t * (3 - 2 * t);
    return eased + span * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
}

float Follow(const std::vector<Curve::Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Curve::Key::time);
    // Outside the keys, the nearest one holds.
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Between(*(next - 1), *next, time);
}

float Slope(const Curve::Key& from, const Curve::Key& to) { return (to.value - from.value) / (to.time - from.time); }

}  // namespace

float Curve::At(float time) const {
    // With times 2 and phase 0.25, time 0.5 is cycle 1.25. Spin goes on from there, while keys
    // wrap to 0.25.
    const float cycles = time * times + phase;
    switch (form) {
        case Form::Constant:
            return amount;
        case Form::Swing:
            return amount * std::sin(cycles * 2 * kPi);
        case Form::Bounce:
            return amount * std::abs(std::sin(cycles * kPi));
        case Form::Spin:
            return amount * cycles;
        case Form::Keys:
            return Follow(keys, Wrap(cycles));
    }
    return 0;
}

void Curve::Smooth() {
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        const float before = Slope(keys[i - 1], keys[i]);
        const float after = Slope(keys[i], keys[i + 1]);
        // The harmonic mean: slopes 1 and 3 give 1.5. At a peak or a flat stretch it is 0. The end
        // keys stay flat.
        keys[i].slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

float Track::At(float time) const {
    const float own_time = Wrap(time + lead);
    float sum = 0;
    for (const Curve& curve : curves) sum += curve.At(own_time);
    return sum * sign;
}

}  // namespace holdout
