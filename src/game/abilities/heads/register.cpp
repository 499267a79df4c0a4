#include "game/abilities/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterHeads(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
