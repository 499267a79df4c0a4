/*
 * Calls the registration function of each group in turn, so a new group needs a call here to be
 * registered.
 */
#include "game/world/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterWorld(Registry& registry) {
    RegisterHeroes(registry);
    RegisterWeapons(registry);
    RegisterCamera(registry);
    RegisterLabels(registry);
    RegisterZombies(registry);
    RegisterWaves(registry);
    RegisterItems(registry);
    RegisterFarm(registry);
}

}  // namespace holdout
