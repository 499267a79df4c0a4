#include "game/foundation/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterFoundation(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
