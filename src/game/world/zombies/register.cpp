/*
 * Adds the zombie components to the registry by type. Plain helpers such as ZombieAi, which do not
 * derive from Component, have no place in the list, while a class that does derive from it can be
 * added.
 */
#include "game/world/register.h"

#include "engine/data/registry.h"
#include "game/world/zombies/bomber_cross_scr.h"
#include "game/world/zombies/get_animation_events.h"
#include "game/world/zombies/items_detector_script.h"
#include "game/world/zombies/spheromancer_shield.h"
#include "game/world/zombies/zomb_bul_scr.h"
#include "game/world/zombies/zombie_boss_script.h"
#include "game/world/zombies/zombie_die_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void RegisterZombies(Registry& registry) {
    registry.Add<ZombiesScr, GetAnimationEvents, ZombieDieScr, ZombBulScr, BomberCrossScr>();
    registry.Add<ItemsDetectorScript, SpheromancerShield, ZombieBossScript>();
}

}  // namespace holdout
