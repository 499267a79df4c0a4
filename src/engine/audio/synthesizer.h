#pragma once

#include <cstdint>
#include <vector>

namespace holdout {

class SoundClip;

/// Left and right in turn, `kSampleRate` pairs a second.
using StereoSamples = std::vector<std::int16_t>;

/// Plays a recipe into memory. The result is as loud as the recipe's volume asks and never clips;
/// what rings on past the end of a loop is folded onto its start. Safe on any thread.
StereoSamples Synthesize(const SoundClip& clip);

}  // namespace holdout
