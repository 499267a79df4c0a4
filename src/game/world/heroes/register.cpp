#include "game/world/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterHeroes(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
