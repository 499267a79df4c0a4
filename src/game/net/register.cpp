#include "game/net/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterNet(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
