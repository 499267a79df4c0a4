#include "engine/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterGraphics(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
