#pragma once

#include "engine/core/component.h"
#include "engine/ui/sprite.h"
#include "game/state/index/item.h"

namespace holdout {

class ItemBuyScr;
struct Money;

/// The build shop's window: tabs of entries, the description of the selected one, and the button that buys it.
/// A purchase is paid at once; what it hands the hero is `OpenShopScr`'s to place or refund.
class ShopScr final : public Component {
public:
    enum Tab { kDefence, kEconomy, kWeapons, kCards, kFavorites, kTabCount };
    static constexpr int kNothing = -1;

    Handle<Object> ViewTabs;     ///< Child t / 0 / 0 holds the entries of tab t.
    Handle<Object> Buttons;      ///< A button for each tab, with its icon as child 0.
    Handle<Object> Description;  ///< Child 0 is its text.
    Handle<Object> OkObj;
    Handle<Object> DestroyBt;
    Handle<Object> BuildButtons;  ///< The place and cancel bar, outside the window.
    Handle<Object> favoritesTextObj;
    Handle<Object> RocketTurretBuy;                     ///< Not sold in hard rooms.
    std::vector<Handle<Object>> FactoriesBuyWoSawmill;  ///< Not sold in rooms with the sawmill only.
    std::vector<Sprite> DopSprites;                     ///< The night lamp's picture.
    Color DefaultColor;
    Color SelectColor{0.5F, 0.5F, 0.5F};

    int SelectedTabIndex = kDefence;
    std::array<int, kTabCount> SelelectedItemsIndexes{kNothing, kNothing, kNothing, kNothing, kNothing};

    void SelectTab(int index);
    void SelectItem(int index) { SelelectedItemsIndexes.at(SelectedTabIndex) = index; }
    void Buy();
    /// Hands the hero the remover.
    void TakeRemover();
    void DisableSelf() { Self().SetActive(false); }
    /// Makes an entry of the other tabs a favourite, or no longer one.
    void ToggleFavorite(ItemBuyScr& entry);
    /// Gives the local hero a ghost that refunds `paid` unless it is placed, and shows the bar.
    void HandOut(Item ghost, const Money& paid);

    static void Describe(holdout::Description<ShopScr>& d);

private:
    void Start() override;
    void Update() override;

    Object& EntriesOf(int tab) const { return ViewTabs->Child(tab).Child(0).Child(0); }
    ItemBuyScr* SelectedEntry() const;
    bool IsOpenForBusiness() const;
    bool CanBuy(const ItemBuyScr& entry) const;
    bool IsKolodecExists() const;

    void AddNightLamp();
    void AddCards();
    void HideBarredEntries();
    void RestoreFarmWeapons();
    void FillFavorites();

    void ShowTabs();
    void ShowSelection();
    void MarkOwnedWeapons();
    void ShowSpending(const Money& price) const;
    void Deliver(ItemBuyScr& entry, const Money& paid);
};

}  // namespace holdout
