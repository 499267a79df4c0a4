/*
 * Adds the two weapon components, WeaponScr and BulletScr, to the registry it is given.
 */
#include "game/world/register.h"

#include "engine/data/registry.h"
#include "game/world/weapons/bullet_scr.h"
#include "game/world/weapons/weapon_scr.h"

namespace holdout {

void RegisterWeapons(Registry& registry) { registry.Add<WeaponScr, BulletScr>(); }

}  // namespace holdout
