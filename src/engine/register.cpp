/*
 * Hands the one registry to each engine area in turn, physics first and audio last.
 */
#include "engine/register.h"

#include "engine/data/registry.h"

namespace holdout {

void RegisterEngine(Registry& registry) {
    RegisterPhysics(registry);
    RegisterNavigation(registry);
    RegisterAnimation(registry);
    RegisterGraphics(registry);
    RegisterInterface(registry);
    RegisterAudio(registry);
}

}  // namespace holdout
