#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"

namespace holdout {

class Animator;
class Preferences;

/// The helpers that the rules use everywhere. The rest of the kit is in kit/.
namespace UniScrs {

inline constexpr size_t MAX_NICKNAME_LENGTH = 10;
inline constexpr float kUsualFade = 0.25F;

/// The squared distance, which every range of the rules is compared with.
inline float SqrtDistance3(Vec3 vec1, Vec3 vec2) { return LengthSquared(vec1 - vec2); }

/// An index drawn in proportion to its weight; 0 when there is nothing to draw.
int RandomWeightedChoose(Random& random, std::span<const float> weights);
int RandomWeightedChoose(Random& random, std::span<const int> weights);
/// Each coordinate drawn from -max_value to max_value.
Vec3 RandomVector3Full(Random& random, float max_value);

/// Which of `count` models, ordered from intact to ruined, shows `value` out of `max_value`.
int GetGameObjectIndexByValue(int count, float value, float max_value);

/// At most ten UTF-16 units of whole characters; "Player" for an empty name.
std::string TruncateNickname(std::string_view nickname);

// Each of the setters saves the store at once.
void PlayerPrefsBoolSet(Preferences& preferences, std::string_view name, bool value);
bool PlayerPrefsBoolGet(const Preferences& preferences, std::string_view name, bool default_value);
/// Stored as "0|1|17".
void PlayerPrefsIntArraySet(Preferences& preferences, std::string_view name, std::span<const int> array);
/// At least `target_size` elements; what is missing or is not a number reads as 0.
std::vector<int> PlayerPrefsIntArrayGet(const Preferences& preferences, std::string_view name, int target_size);

// Element by element; arrays of different lengths are left alone.
void SummIntArrays(std::span<int> array, std::span<const int> addend);
void MinusIntArrays(std::span<int> array, std::span<const int> subtrahend);

/// An instance under "Canvas" at a world position. A scale whose x is 0 stands for 1.
Object& CreateUIObject2(World& world, Original original, Vec3 position, float angle, Vec3 scale);
/// A list to keep. For a loop, `WithTag` allocates nothing.
std::vector<Object*> FindTransformsWithTag(World& world, std::string_view tag);

/// Restarts the state, or fades to it over the fraction `smooth_value` of its length.
void PlayAnimU(Animator& animator, std::string_view anim_name, bool is_smooth, float smooth_value = kUsualFade);
void PlayAnimU(Animator& animator, int anim_hash, bool is_smooth);
bool IsCurrAnimU(const Animator& animator, std::string_view anim_name);
/// The current state has played through at least once.
bool IsAnimCompleteU(const Animator& animator);

}  // namespace UniScrs
}  // namespace holdout
