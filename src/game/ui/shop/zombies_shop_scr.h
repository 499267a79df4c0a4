#pragma once

#include "game/ui/shop/tabbed_shop.h"

namespace holdout {

class ZombieBuyScr;
class ZombSpawnScr;

/// Where a zombie player buys the zombie to play next.
class ZombiesShopScr final : public TabbedShop {
public:
    Handle<ZombSpawnScr> SpawnPlaceObj;

    static void Describe(holdout::Description<ZombiesShopScr>& d);

    void Buy();
    /// The scout is the one zombie that is sold during a break.
    bool IsScoutSelected() const;

private:
    void Start() override;
    void Update() override;

    bool CanBuy(const ZombieBuyScr& entry) const;
    void Pay(const ZombieBuyScr& entry);
};

}  // namespace holdout
