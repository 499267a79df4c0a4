/*
 * Points the hands' IK targets at the current weapon's grips, and does so again only once the
 * weapon held so far is gone or inactive.
 */
#include "game/world/heroes/update_hands_scr.h"

#include "engine/animation/two_bone_ik.h"
#include "game/world/heroes/hands_weapons_scr.h"
#include "game/world/weapons/weapon_scr.h"

namespace holdout {

void UpdateHandsScr::Update() {
    if (held_ && held_->IsActiveSelf()) return;
    held_ = WeaponObj->Child(WeaponObj->Require<HandsWeaponsScr>().GetCurrWeaponIndex());
    // The grips are neighbouring children: hand 0 takes `kFirstGrip`, hand 1 the one after it.
    for (const int hand : {0, 1})
        RigLayer->Child(hand).Require<TwoBoneIk>().Target = held_->Child(WeaponScr::kFirstGrip + hand);
}

void UpdateHandsScr::Describe(Description<UpdateHandsScr>& d) {
    d.Field("WeaponObj", &UpdateHandsScr::WeaponObj);
    d.Field("RigLayer", &UpdateHandsScr::RigLayer);
}

}  // namespace holdout
