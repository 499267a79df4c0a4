#pragma once

#include "engine/ui/sprite.h"
#include "game/state/index/item.h"
#include "game/ui/shop/tabbed_shop.h"

namespace holdout {

class ItemBuyScr;
struct Money;

/// The build shop's window: tabs of entries, the description of the selected one, and the button that buys it.
/// A purchase is paid at once; what it hands the hero is `OpenShopScr`'s to place or refund.
class ShopScr final : public TabbedShop {
public:
    enum Tab { kDefence, kEconomy, kWeapons, kCards, kFavorites, kTabCount };

    Handle<Object> DestroyBt;
    Handle<Object> BuildButtons;  ///< The place and cancel bar, outside the window.
    Handle<Object> favoritesTextObj;
    Handle<Object> TabHints;                            ///< Child t says what tab t is for, until an entry is selected.
    Handle<Object> RocketTurretBuy;                     ///< Not sold in hard rooms.
    std::vector<Handle<Object>> FactoriesBuyWoSawmill;  ///< Not sold in rooms with the sawmill only.
    std::vector<Sprite> DopSprites;                     ///< The night lamp's picture.

    void Buy();
    /// Hands the hero the remover.
    void TakeRemover();
    /// Makes an entry of the other tabs a favourite, or no longer one.
    void ToggleFavorite(ItemBuyScr& entry);
    /// Gives the local hero a ghost that refunds `paid` unless it is placed, and shows the bar.
    void HandOut(Item ghost, const Money& paid);

    static void Describe(holdout::Description<ShopScr>& d);

private:
    void Start() override;
    void Update() override;

    ItemBuyScr* SelectedEntry() const;
    bool IsOpenForBusiness() const;
    bool CanBuy(const ItemBuyScr& entry) const;
    bool IsKolodecExists() const;

    void AddNightLamp();
    void AddCards();
    void HideBarredEntries();
    void RestoreFarmWeapons();
    void FillFavorites();
    void RemoveFavoriteCopy(int item);

    void ShowSelection();
    void MarkOwnedWeapons();
    void Deliver(ItemBuyScr& entry, const Money& paid);
};

}  // namespace holdout
