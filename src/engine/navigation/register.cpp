/*
 * Registers the seeker component, and the navigation settings as the table "navigation".
 */
#include "engine/register.h"

#include "engine/data/registry.h"
#include "engine/navigation/seeker.h"

namespace holdout {

void RegisterNavigation(Registry& registry) {
    registry.Add<Seeker>();
    registry.AddTable<NavigationSettings>("navigation");
}

}  // namespace holdout
