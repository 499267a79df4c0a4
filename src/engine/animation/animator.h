#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace holdout {

class Figure;

/// Plays the states of a controller on the objects below it. Disabled, it leaves the pose as it is.
/// A state is named plainly or with "Base Layer." in front; an unknown name is a failure.
class Animator final : public Component {
public:
    const AnimatorController* Controller = nullptr;

    Animator();
    ~Animator() override;
    static void Describe(Description<Animator>& d);

    /// Starts a state from its beginning, even the current one.
    void Play(std::string_view state);
    /// Makes a state the current one at once, and blends into it over a share of its length.
    /// Does nothing for the current state.
    void CrossFade(std::string_view state, float share);
    // The same by hash. Hashes come from other players, so an unknown one is passed over.
    void Play(int32_t hash);
    void CrossFade(int32_t hash, float share);

    /// Whether it has a state to play at all.
    bool HasClip() const { return Controller != nullptr && !Controller->states.empty(); }
    bool IsIn(std::string_view state) const { return HasClip() && State().name == state; }
    std::string StateName() const { return HasClip() ? State().name : ""; }
    int32_t StateHash() const { return HasClip() ? State().hash : 0; }
    /// How often the current state has played through. It counts on past 1.
    float NormalizedTime() const { return static_cast<float>(time_); }

    // A parameter that the controller lacks is not kept, and reads as zero.
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }

private:
    friend class Animation;

    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void TakeTransition();
    void FireEvents(float from, float to);
    void Send(const std::string& method);

    const AnimatorState& State() const { return Controller->states[state_]; }
    size_t RequireState(std::string_view name) const;
    std::optional<size_t> FindParameter(std::string_view name) const;
    float Value(size_t parameter) const;
    void Enter(size_t state, double fade_seconds);
    void FadeTo(size_t state, float share);

    size_t state_ = 0;
    double time_ = 0;
    uint64_t entries_ = 0;       ///< Counts the times a state was entered.
    std::vector<float> values_;  ///< Empty until a parameter is set.
    std::unique_ptr<Figure> figure_;
};

}  // namespace holdout
