/*
 * Adds the types of the shops in a match to the registry in one call; SpawnScr has no header of
 * its own and comes with the spawn point picker's.
 */
#include "game/ui/register.h"

#include "engine/data/registry.h"
#include "game/ui/shop/in_game_weapons_shop_scr.h"
#include "game/ui/shop/item_buy_scr.h"
#include "game/ui/shop/open_shop_scr.h"
#include "game/ui/shop/shop_scr.h"
#include "game/ui/shop/zomb_spawn_scr.h"
#include "game/ui/shop/zombie_buy_scr.h"
#include "game/ui/shop/zombies_shop_scr.h"

namespace holdout {

void RegisterShop(Registry& registry) {
    registry.Add<ShopScr, ItemBuyScr, InGameWeaponsShopScr, OpenShopScr, ZombiesShopScr, ZombieBuyScr, ZombSpawnScr,
                 SpawnScr>();
}

}  // namespace holdout
