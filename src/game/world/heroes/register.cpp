/*
 * Hands the heroes' component types to the registry in a single call; a new component of this
 * folder joins the list here.
 */
#include "game/world/register.h"

#include "engine/data/registry.h"
#include "game/world/heroes/hands_weapons_scr.h"
#include "game/world/heroes/hero_die_scr.h"
#include "game/world/heroes/hero_labels.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/heroes/my_look_at.h"
#include "game/world/heroes/rip_script.h"
#include "game/world/heroes/update_hands_scr.h"

namespace holdout {

void RegisterHeroes(Registry& registry) {
    registry.Add<HeroScr, HeroDieScr, HeroHeaderItemScr, HandsWeaponsScr, UpdateHandsScr, MyLookAt, RIP_Script>();
}

}  // namespace holdout
