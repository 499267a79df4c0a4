#include "game/ui/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterMenus(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
