#include "engine/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterNavigation(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
