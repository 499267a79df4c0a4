#include "game/state/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterState(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
