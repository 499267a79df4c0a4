#include "engine/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterAnimation(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
