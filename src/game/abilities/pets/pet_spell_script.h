#pragma once

#include <array>

#include "engine/core/component.h"

namespace holdout {

/// The button of the local player's pet, shown when the pet has an ability. It counts the cooldown, and decides when
/// the button may be pressed.
class PetSpellScript final : public Component {
public:
    /// The timer of an ability that can be used.
    static constexpr float kReady = -1;

    std::array<Handle<Object>, 1> spellButtonObjs;
    float currentSpellTimer = kReady;  ///< Seconds of cooldown left.

    /// Only the button's state keeps the ability from being used too early.
    void PetSpellButton();

    static void Describe(Description<PetSpellScript>& d);

private:
    void Start() override;
    void Update() override;
    void BeginCooldown(int seconds);
    void ShowState() const;
    int FullCooldown() const;

    float cooldown_length_ = 0;  ///< Where the running cooldown began, for the timer's sector.
};

}  // namespace holdout
