#pragma once

#include <cstddef>
#include <cstdint>

namespace holdout {

/// Chance for looks alone. It is apart from the game's randomness, so that a spark never changes how a match goes.
class Dice {
public:
    explicit Dice(uint32_t seed = 0) : state_(seed) {}

    /// From 0 up to but not including 1.
    float Fraction() {
        constexpr float kSteps = 1U << 24U;
        uint32_t bits = state_ += 0x9E3779B9U;
        bits = (bits ^ (bits >> 16U)) * 0x85EBCA6BU;
        bits = (bits ^ (bits >> 13U)) * 0xC2B2AE35U;
        return static_cast<float>(bits >> 8U) / kSteps;
    }

    float Between(float least, float most) { return least + (most - least) * Fraction(); }
    float Around(float reach) { return Between(-reach, reach); }
    size_t Index(size_t count) { return static_cast<size_t>(Fraction() * static_cast<float>(count)); }

private:
    uint32_t state_;
};

}  // namespace holdout
