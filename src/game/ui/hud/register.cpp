#include "game/ui/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterHud(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
