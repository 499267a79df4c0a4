#pragma once

#include "engine/core/component.h"

namespace holdout {

/// The holder of a hero's weapons, its children: shows one of them, and kicks along its x axis with each shot.
class HandsWeaponsScr final : public Component {
public:
    float RecoilPowerKoef = 1;
    bool isReverseDirection = false;  ///< Kicks towards -x, and comes back more slowly.

    void SelectHandsWeapon(int index);
    /// The first weapon that is shown; 0 when none is.
    int GetCurrWeaponIndex() const;
    /// The point that shots are aimed at.
    Vec3 AimPoint() const;
    /// Kicks by a hundredth of `value`.
    void DoRecoil(float value);

    static void Describe(Description<HandsWeaponsScr>& d);

private:
    void Start() override { rest_ = Self().LocalPosition(); }
    Routine Kick(float distance);
    /// False when it is there already.
    bool Approach(Vec3 goal, float step);

    Vec3 rest_{0};
    TaskId kick_ = TaskId::None;
};

}  // namespace holdout
