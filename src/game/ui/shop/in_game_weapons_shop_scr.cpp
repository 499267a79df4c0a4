/*
 * Pairs child n of the tab with slot n of the saved loadout and gives it that weapon's number,
 * name and icon, so the loadout needs a slot for every child.
 */
#include "game/ui/shop/in_game_weapons_shop_scr.h"

#include "engine/ui/image.h"
#include "game/net/game_data.h"
#include "game/state/progress.h"
#include "game/ui/shop/item_buy_scr.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/weapons/weapon_tables.h"

namespace holdout {

void InGameWeaponsShopScr::Stock() {
    constexpr int kExplosivesSlot = 5;
    for (int slot = 0; slot < Self().ChildCount(); ++slot) {
        auto& entry = Self().Child(slot).Require<ItemBuyScr>();
        entry.ItemIndex = Get<Progress>().WeaponSlots.at(slot);
        const WeaponScr& weapon = Get<WeaponTables>().Prototype(entry.ItemIndex);
        entry.LangValNumber1 = weapon.TextValNumber;
        entry.Self().Child(0).Require<Image>().Sprite = weapon.WeaponIcon;
    }
    // Slots count from zero, so this is the sixth entry. It is filled like the others and then
    // hidden in a hard room.
    if (Get<GameData>().GameRoomSettings.IsHard) Self().Child(kExplosivesSlot).SetActive(false);
}

}  // namespace holdout
