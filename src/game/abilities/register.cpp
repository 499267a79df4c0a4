/*
 * Registers the spells first, then the heads, then the pets.
 */
#include "game/abilities/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterAbilities(Registry& registry) {
    RegisterSpells(registry);
    RegisterHeads(registry);
    RegisterPets(registry);
}

}  // namespace holdout
