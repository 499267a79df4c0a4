#pragma once

#include <array>

#include "game/state/index/weapon.h"
#include "game/ui/menus/gem_purchase.h"
#include "game/ui/menus/menu_main_scr.h"

namespace holdout {

class WeaponScr;

/// The weapon shop: lists the weapons of one slot, describes one of them, and sells weapons and their upgrades.
class MenuWeaponsScr final : public MenuPanel {
public:
    std::array<Handle<Object>, kWeaponSlotCount> SlotsObjs;
    const Object* WeaponItemObj = nullptr;
    Handle<Object> Content;
    Handle<Object> DescrTitle;
    Handle<Object> DescrDamageObj;
    Handle<Object> DescrClipObj;
    Handle<Object> DescrTimeObj;
    Handle<Object> WeaponBuyBtTr;
    Handle<Object> AlmazeValueTr;
    /// Hides the island while the shop is open. It holds `WeaponsModelsList`, whose child w shows weapon w.
    Handle<Object> Showcase;
    Handle<Object> WeaponsModelsList;
    int SelectedWeapon = 0;

    static void Describe(Description<MenuWeaponsScr>& d);

    void SelectSlot(int slot);
    /// Describes the weapon and, unless it `IsCurrent`, equips it if it is owned.
    void SelectWeaponItem(int weapon, bool IsCurrent);
    /// Track 1 is the damage, 2 the clip and 3 the reload.
    void UpgradeWeap(int track);
    void BuyWeapon();

    /// The numeral of an upgrade level, from "I" for none.
    static std::string_view GetRimNumb(int level);

private:
    struct Track;
    static std::span<const Track> Tracks();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Refresh();
    void ShowTrack(const Track& track);
    void Equip();
    const WeaponScr& Selected() const;
    GemPurchase WeaponPurchase() const;
    GemPurchase UpgradePurchase(const Track& track) const;

    /// The upgrade levels that the panel shows, by track: a purchase is of the level that the player saw.
    std::array<int, 3> shown_levels_{};
};

}  // namespace holdout
