#include "game/world/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterZombies(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
