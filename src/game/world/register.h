#pragma once

namespace holdout {

class Registry;

/// Adds the components, assets and tables of this folder and the folders in it.
void RegisterWorld(Registry& registry);

void RegisterHeroes(Registry& registry);
void RegisterWeapons(Registry& registry);
void RegisterCamera(Registry& registry);
void RegisterLabels(Registry& registry);
void RegisterZombies(Registry& registry);
void RegisterWaves(Registry& registry);
void RegisterItems(Registry& registry);
void RegisterFarm(Registry& registry);

}  // namespace holdout
