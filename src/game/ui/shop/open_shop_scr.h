#pragma once

#include "engine/core/component.h"
#include "game/world/items/placement.h"

namespace holdout {

class GhostItemScr;
class ShopScr;

/// On the shop button: everything between a purchase and a building that stands. The ghost carries its price,
/// and every way back returns it. A client asks the host, which answers with a refund if it refuses.
class OpenShopScr final : public Component, public Placement {
public:
    Handle<ShopScr> ShopObj;

    /// Opens the shop, giving back whatever was being placed.
    void SetActive();
    void CancelPlaceItem();
    /// Puts down each ghost that stands free, or tears down the building under the remover.
    void PlaceItem();
    void OfferFree(Item item) override;

    static void Describe(Description<OpenShopScr>& d);

private:
    void Place(GhostItemScr& ghost);
    void Remove(const GhostItemScr& remover);
};

}  // namespace holdout
