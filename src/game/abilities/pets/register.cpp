#include "game/abilities/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterPets(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
