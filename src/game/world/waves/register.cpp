/*
 * Registers the wave components, and a check that parses every wave table in the content.
 */
#include "game/world/register.h"

#include "engine/data/registry.h"
#include "game/world/waves/wave_tx_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"

namespace holdout {

void RegisterWaves(Registry& registry) {
    registry.Add<ZombieRespawnSystemScr, WaveTxScr>();
    registry.AddCheck(WaveTable::CheckAll);
}

}  // namespace holdout
