#include "game/world/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterCamera(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
