/*
 * Helpers that hold no state and work on what the caller passes in, be it a generator, a store, a
 * world or an animator. The draws share ChooseByWeight and the array sums share Combine. Stored
 * lists make a round trip: the setter joins them with a bar, and the getter splits and parses them
 * again.
 */
#include "game/foundation/uni_scrs.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/device/preferences.h"
#include "engine/ui/rich_text.h"
#include "game/foundation/string_tools.h"

namespace holdout::UniScrs {
namespace {

// Lays the weights end to end and finds the stretch that holds the draw. Weights 1 and 3 give a
// sum of 4, and a draw of 2.5 falls in the stretch from 1 to 4, index 1. A weight of 0 has an
// empty stretch and is never matched.
template <class Weight>
int ChooseByWeight(Random& random, std::span<const Weight> weights) {
    float sum = 0;
    for (Weight weight : weights) sum += static_cast<float>(weight);
    const float draw = random.Range(0.0F, sum);
    float low = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const float high = low + static_cast<float>(weights[i]);
        if (low <= draw && draw < high) return static_cast<int>(i);
        low = high;
    }
    // Reached for an empty list, for weights that are all 0, or when the draw equals the sum.
    return 0;
}

void Combine(std::span<int> array, std::span<const int> other, int (*operation)(int, int)) {
    if (array.size() == other.size()) std::ranges::transform(array, other, array.begin(), operation);
}

}  // namespace

int RandomWeightedChoose(Random& random, std::span<const float> weights) { return ChooseByWeight(random, weights); }
int RandomWeightedChoose(Random& random, std::span<const int> weights) { return ChooseByWeight(random, weights); }

Vec3 RandomVector3Full(Random& random, float max_value) {
    auto draw = [&] { return random.Range(-max_value, max_value); };
    // Braces fix the order of the draws as x, y, z, so the same generator state gives the same
    // vector.
    return {draw(), draw(), draw()};
}

int GetGameObjectIndexByValue(int count, float value, float max_value) {
    const int most_ruined = std::max(count - 1, 0);
    // With 4 models, 60 of 100 gives 0.6 / 0.25 = 2.4, floored to 2, so index 3 - 2 = 1. A full
    // value gives 4, which is clamped to 3 and shows index 0.
    const float stages_left = (value / max_value) / (1 / static_cast<float>(count));
    // A max_value of 0 makes the quotient infinite or not a number, which must not reach the
    // conversion to int.
    if (!std::isfinite(stages_left)) return most_ruined;
    return most_ruined - std::clamp(SaturatingInt(std::floor(stages_left)), 0, most_ruined);
}

std::string TruncateNickname(std::string_view nickname) {
    constexpr uint32_t kLastOfOneUnit = 0xFFFF;
    if (nickname.empty()) return "Player";
    std::u32string kept;
    size_t units = 0;
    for (char32_t character : DecodeUtf8(nickname)) {
        // Characters beyond 0xFFFF take two units. After nine letters an emoji brings the count to
        // 11 and is dropped, as is whatever follows, since the count never falls.
        units += character > kLastOfOneUnit ? 2 : 1;
        if (units <= MAX_NICKNAME_LENGTH) kept += character;
    }
    return EncodeUtf8(kept);
}

void PlayerPrefsBoolSet(Preferences& preferences, std::string_view name, bool value) {
    preferences.SetInt(name, value ? 1 : 0);
    preferences.Save();
}

bool PlayerPrefsBoolGet(const Preferences& preferences, std::string_view name, bool default_value) {
    // A stored number other than 1 reads as false.
    return preferences.GetInt(name, default_value ? 1 : 0) == 1;
}

void PlayerPrefsIntArraySet(Preferences& preferences, std::string_view name, std::span<const int> array) {
    preferences.SetString(name, fmt::to_string(fmt::join(array, "|")));
    preferences.Save();
}

std::vector<int> PlayerPrefsIntArrayGet(const Preferences& preferences, std::string_view name, int target_size) {
    const std::string stored = preferences.GetString(name);
    std::vector<int> array;
    // Splitting an empty string would yield one empty part, and so a stray 0.
    if (!stored.empty()) {
        for (std::string_view part : Split(stored, '|')) array.push_back(ParseInt(part).value_or(0));
    }
    // Only lengthens, filling with 0; a longer stored list is kept whole.
    if (std::ssize(array) < target_size) array.resize(static_cast<size_t>(target_size));
    return array;
}

void SummIntArrays(std::span<int> array, std::span<const int> addend) { Combine(array, addend, SaturatingAdd); }

void MinusIntArrays(std::span<int> array, std::span<const int> subtrahend) {
    Combine(array, subtrahend, SaturatingSub);
}

Object& CreateUIObject2(World& world, Original original, Vec3 position, float angle, Vec3 scale) {
    Object* canvas = world.Find("Canvas");
    if (canvas == nullptr) Fail("the scene has no Canvas");
    Object& created = world.Instantiate(original, canvas);
    created.SetPosition(position);
    // Rotation and scale are relative to the canvas, unlike the position above.
    created.SetLocalRotation(Euler(0, 0, angle));
    created.SetLocalScale(scale.x == 0 ? Vec3(1) : scale);
    return created;
}

std::vector<Object*> FindTransformsWithTag(World& world, std::string_view tag) {
    std::vector<Object*> found;
    for (Object& object : world.WithTag(tag)) found.push_back(&object);
    return found;
}

void PlayAnimU(Animator& animator, std::string_view anim_name, bool is_smooth, float smooth_value) {
    if (!is_smooth) return animator.Play(anim_name);
    // A fade without a clip is dropped silently, while the plain Play above has no such condition.
    if (animator.HasClip()) animator.CrossFade(anim_name, smooth_value);
}

void PlayAnimU(Animator& animator, int anim_hash, bool is_smooth) {
    if (!is_smooth) return animator.Play(anim_hash);
    if (animator.HasClip()) animator.CrossFade(anim_hash, kUsualFade);
}

bool IsCurrAnimU(const Animator& animator, std::string_view anim_name) { return animator.IsIn(anim_name); }

bool IsAnimCompleteU(const Animator& animator) { return animator.NormalizedTime() >= 1; }

}  // namespace holdout::UniScrs
