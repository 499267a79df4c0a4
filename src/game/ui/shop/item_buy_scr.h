#pragma once

#include "engine/core/component.h"
#include "game/state/index/item.h"
#include "game/state/index/text_id.h"
#include "game/state/money.h"
#include "game/ui/shop/prices.h"

namespace holdout {

class ShopScr;

/// One entry of the build shop: what it sells, and at what price. Child 0 is its picture.
class ItemBuyScr final : public Component {
public:
    int ItemIndex = 0;  ///< The number of an item, or of a weapon.
    TextId LangValNumber1 = TextId::DefaultName;
    TextId LangValNumber2 = TextId::DefaultDescription;
    Money CostArray;   ///< The base price in data; the current one from the first `Refresh` on.
    int CostShop = 0;  ///< What a card costs in the gem shop.

    bool IsWeapon = false;
    bool IsWeaponBuyed = false;
    bool IsFactory = false;
    bool IsFarm = false;
    bool IsKolodec = false;
    bool IsSheep = false;
    bool IsGrowingPrice = false;
    float CostIncreaseMultiplier = 5;
    const Object* FarmObj = nullptr;  ///< Each of these that stands raises a growing price.

    Handle<Object> CostTrans;  ///< A cell for each resource, with its label as child 0, then the word "free".
    Handle<Object> SelectObj;
    Handle<Object> favoriteImageObj;
    Handle<Object> WeapBuyedObj;
    Color GreenCol{0.05F, 0.7F, 0.2F};
    Color RedCol{0.88F, 0.18F, 0.16F};

    Item Kind() const { return static_cast<Item>(ItemIndex); }
    bool IsOnSale() const { return !(IsWeapon && IsWeaponBuyed); }
    void MarkBought();
    /// Asks this many coins from now on, whatever the room's options.
    void FixCoins(int coins) { fixed_coins_ = coins; }
    /// A twin of this entry for the favourites tab, which always costs what this one does.
    void CopyInto(Object& favourites);
    /// Brings `CostArray` up to date. It works in a tab that has never been shown.
    void Refresh();

    void SelectItem();
    /// Begins the long press that makes it a favourite, or an ordinary entry again.
    void SelectAsFavorite();

    static void Describe(Description<ItemBuyScr>& d);

private:
    void Update() override;

    ShopScr& Shop() const;
    const Money& BasePrice();
    std::optional<Money> MovingPrice(const Money& base) const;
    void ShowPrice();
    Routine AwaitLongPress();

    std::optional<Money> base_price_;
    std::optional<int> fixed_coins_;
    Handle<ItemBuyScr> source_;  ///< Of a copy among the favourites.
    PriceStyle style_ = PriceStyle::Tenths;
};

}  // namespace holdout
