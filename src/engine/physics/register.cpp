#include "engine/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterPhysics(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
