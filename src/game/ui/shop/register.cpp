#include "game/ui/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterShop(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
