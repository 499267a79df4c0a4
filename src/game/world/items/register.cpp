/*
 * Enters the item components in the registry that the caller passes in, and keeps no state of its
 * own.
 */
#include "game/world/register.h"

#include "engine/data/registry.h"
#include "game/world/items/cocon_scr.h"
#include "game/world/items/factory_scr.h"
#include "game/world/items/ghost_item_scr.h"
#include "game/world/items/hero_aura.h"
#include "game/world/items/item_scr.h"
#include "game/world/items/magnitron_script.h"
#include "game/world/items/net_object_id.h"
#include "game/world/items/object_delete_scr.h"
#include "game/world/items/turret_scr.h"

namespace holdout {

void RegisterItems(Registry& registry) {
    // `ItemTraits` has no entry because it is no component; its fields come in through the
    // `Describe` of `ItemScr`.
    registry.Add<ItemScr, NetObjectID, GhostItemScr, TurretScr, FactoryScr, ObjectDeleteScr>();
    registry.Add<TotemScript, CrystalTowerScript, MagnitronScript, CoconScr>();
}

}  // namespace holdout
