#include "engine/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterInterface(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
