#include "engine/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterAudio(Registry& registry) { registry.Add<>(); }

}  // namespace holdout
