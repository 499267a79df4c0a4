/*
 * Switches between the child weapons and plays the recoil as a routine that moves their holder out
 * and back, a step per frame.
 */
#include "game/world/heroes/hands_weapons_scr.h"

#include "game/world/heroes/my_look_at.h"

namespace holdout {

void HandsWeaponsScr::SelectHandsWeapon(int index) {
    for (Object* weapon : Self().Children()) weapon->SetActive(false);
    Self().Child(index).SetActive(true);
}

int HandsWeaponsScr::GetCurrWeaponIndex() const {
    const auto weapons = Self().Children();
    const auto shown = std::ranges::find_if(weapons, &Object::IsActiveSelf);
    return shown != weapons.end() ? static_cast<int>(shown - weapons.begin()) : 0;
}

Vec3 HandsWeaponsScr::AimPoint() const { return Require<MyLookAt>().TargetLook->Position(); }

void HandsWeaponsScr::DoRecoil(float value) {
    constexpr float kValuePerUnit = 100;
    const float distance = RecoilPowerKoef * value / kValuePerUnit;
    if (distance <= 0 || !Self().IsActive()) return;
    // Two kicks at once would pull the holder both ways. The new one starts from wherever the old
    // one left it, but its turning point is measured from rest, so rapid fire does not push the
    // holder ever further.
    Cancel(kick_);
    kick_ = Run(Kick(distance));
}

// From rest the way out takes about 5 frames; the way back takes as many, or about 15 when
// reversed.
Routine HandsWeaponsScr::Kick(float distance) {
    constexpr float kStepsOut = 5;
    constexpr float kReverseSlowness = 3;
    const Vec3 turning_point = rest_ + kRight * (isReverseDirection ? -distance : distance);
    const float step = distance / kStepsOut;
    while (Approach(turning_point, step)) co_await NextFrame();
    while (Approach(rest_, isReverseDirection ? step / kReverseSlowness : step)) co_await NextFrame();
}

// The exact comparison works because MoveTowards lands on the goal itself once it is within a
// step.
bool HandsWeaponsScr::Approach(Vec3 goal, float step) {
    if (Self().LocalPosition() == goal) return false;
    Self().SetLocalPosition(MoveTowards(Self().LocalPosition(), goal, step));
    return true;
}

void HandsWeaponsScr::Describe(Description<HandsWeaponsScr>& d) {
    d.Field("RecoilPowerKoef", &HandsWeaponsScr::RecoilPowerKoef);
    d.Field("isReverseDirection", &HandsWeaponsScr::isReverseDirection);
}

}  // namespace holdout
