#pragma once

#include "game/ui/hud/canvas_scr.h"
#include "game/ui/shop/tabbed_shop.h"

namespace holdout {

class ZombieBuyScr;
class ZombSpawnScr;

/// Where a zombie player buys the zombie to play next.
class ZombiesShopScr final : public TabbedShop, public ZombiePicker {
public:
    Handle<ZombSpawnScr> SpawnPlaceObj;

    static void Describe(holdout::Description<ZombiesShopScr>& d);

    void Buy();
    bool IsScoutSelected() const override;

private:
    void Start() override;
    void Update() override;

    bool CanBuy(const ZombieBuyScr& entry) const;
    void Pay(const ZombieBuyScr& entry);
};

}  // namespace holdout
