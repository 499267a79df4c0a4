#pragma once

#include "engine/core/math.h"

namespace holdout {

class BulletScr;
class HeroScr;
class WeaponScr;
struct ShotMessage;

/// One bullet of the local hero, with all that its head and spells add.
BulletScr& FireOwnBullet(HeroScr& hero, const WeaponScr& weapon, Vec3 origin, Vec3 direction);

/// Another player's shot, from that player's replica. A damage that no weapon has counts as none.
void ReplayShot(HeroScr& replica, const ShotMessage& shot);

}  // namespace holdout
