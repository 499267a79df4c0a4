#include "game/services/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterServices(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
