#include "game/ui/register.h"

#include "engine/data/registry.h"
#include "game/ui/shop/in_game_weapons_shop_scr.h"
#include "game/ui/shop/item_buy_scr.h"
#include "game/ui/shop/open_shop_scr.h"
#include "game/ui/shop/shop_scr.h"

namespace holdout {

void RegisterShop(Registry& registry) { registry.Add<ShopScr, ItemBuyScr, InGameWeaponsShopScr, OpenShopScr>(); }

}  // namespace holdout
