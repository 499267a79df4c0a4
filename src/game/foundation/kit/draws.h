#pragma once

#include <span>
#include <string>

#include "engine/core/random.h"
#include "game/foundation/uni_scrs.h"

namespace holdout {

class SoundClip;

/// Small draws, choices and rounding.
namespace UniScrs {

inline bool RandomChance(Random& random, float percent) { return percent >= random.Range(0.0F, 100.0F); }

/// 0 for an empty list.
inline int RandomStringIndex(Random& random, std::span<const std::string> strings) {
    return random.Range(0, static_cast<int>(strings.size()));
}
inline std::string RandomString(Random& random, std::span<const std::string> strings) {
    return strings.empty() ? std::string() : random.Pick(strings);
}
inline const SoundClip* RandomAudioClip(Random& random, std::span<const SoundClip* const> clips) {
    return clips.empty() ? nullptr : random.Pick(clips);
}

/// A point of the XY plane.
inline Vec3 RandomVector3(Random& random, float max_value) {
    return {random.Range(-max_value, max_value), random.Range(-max_value, max_value), 0};
}

/// Rounds to two decimal places, halves to the even neighbour.
inline float FloatTo2DP(float number) { return std::nearbyint(number * 100) / 100; }

/// Of sprites ordered from intact to ruined, the one that shows `value` out of `max_value`.
template <class Sprites>
const auto& GetSpriteByValue(const Sprites& sprites, float value, float max_value) {
    return sprites.at(GetGameObjectIndexByValue(static_cast<int>(sprites.size()), value, max_value));
}

}  // namespace UniScrs
}  // namespace holdout
