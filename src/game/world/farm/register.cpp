/*
 * Makes the plot, the sheep and the farm's spawner known to the registry in one call.
 */
#include "game/world/register.h"

#include "engine/data/registry.h"
#include "game/world/farm/farm_scr.h"
#include "game/world/farm/sheep_scr.h"
#include "game/world/farm/zomb_farm_spawn_scr.h"

namespace holdout {

void RegisterFarm(Registry& registry) { registry.Add<FarmScr, SheepScr, ZombFarmSpawnScr>(); }

}  // namespace holdout
