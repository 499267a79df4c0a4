#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace holdout {

/// Seeded randomness that gives the same draws on every machine. The rules share `Get<Random>()`; whatever
/// depends on drawing or hearing keeps a generator of its own, so that watching never changes a match.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both possible.
    float Range(float min, float max);
    float Value() { return Range(0.0F, 1.0F); }
    Vec2 InsideUnitCircle();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    uint64_t state_;
};

}  // namespace holdout
