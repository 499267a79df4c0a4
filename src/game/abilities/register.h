#pragma once

namespace holdout {

class Registry;

/// Adds the components, assets and tables of this folder and the folders in it.
void RegisterAbilities(Registry& registry);

void RegisterSpells(Registry& registry);
void RegisterHeads(Registry& registry);
void RegisterPets(Registry& registry);

}  // namespace holdout
