/*
 * Carries a purchase from the ghost in the hero's hands to a building in the world, or back to
 * money. Opening the shop, cancelling or being offered a free item first refunds and destroys the
 * ghosts that are out. Placing builds directly where the match has authority and otherwise sends a
 * request through the outbox; the remover takes the same two routes to tear a building down.
 */
#include "game/ui/shop/open_shop_scr.h"

#include "game/net/marvesk_network.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/ui/shop/shop_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/construction.h"
#include "game/world/items/ghost_item_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/items/net_object_id.h"

namespace holdout {
namespace {

/// A head that builds something better than was bought, for a share of the hero's full health.
struct HeadUpgrade {
    Head head;
    Item bought;
    Item built;
    float health_share;
};

constexpr auto kHeadUpgrades = std::to_array<HeadUpgrade>({
    {Head::HardHat, Item::Barricade1, Item::Barricade2, 0},
    {Head::Cyborg, Item::Turret1, Item::Turret3, 0.5F},
    {Head::Cyborg, Item::FarmTurret, Item::Turret3, 0.5F},
    {Head::Cyborg, Item::Turret2, Item::Turret3, 0.25F},
});

// The first row that fits decides; if none does, the bought item comes back unchanged. A toll must
// leave some health: a Cyborg with 100 MaxHp pays 50 to turn Turret1 into Turret3 and needs more
// than 50 Hp, while the HardHat's zero toll skips that test.
Item ApplyHead(HeroScr& hero, Item bought) {
    for (const HeadUpgrade& upgrade : kHeadUpgrades) {
        const float toll = hero.MaxHp * upgrade.health_share;
        if (!hero.Wears(upgrade.head) || bought != upgrade.bought || (toll > 0 && hero.Hp <= toll)) continue;
        hero.Hp -= toll;
        return upgrade.built;
    }
    return bought;
}

}  // namespace

void OpenShopScr::Describe(Description<OpenShopScr>& d) {
    d.Field("ShopObj", &OpenShopScr::ShopObj);
    d.Method("SetActive", &OpenShopScr::SetActive);
    d.Method("CancelPlaceItem", &OpenShopScr::CancelPlaceItem);
    d.Method("PlaceItem", &OpenShopScr::PlaceItem);
}

void OpenShopScr::SetActive() {
    CancelPlaceItem();
    ShopObj->Self().SetActive(true);
}

void OpenShopScr::CancelPlaceItem() {
    for (GhostItemScr& ghost : All<GhostItemScr>(Hidden::Include)) {
        Get<Match>().Money += ghost.Cost;
        Destroy(ghost.Self());
    }
    ShopObj->BuildButtons->SetActive(false);
}

void OpenShopScr::OfferFree(Item item) {
    // HandOut dereferences the local hero, so this leaves before the current ghost is given up.
    if (LocalHero(*this) == nullptr) return;
    CancelPlaceItem();
    ShopObj->HandOut(item, {});
}

void OpenShopScr::PlaceItem() {
    const GhostItemScr* first = All<GhostItemScr>().First();
    // The remover is neither destroyed nor is the bar hidden, so it stays in hand for another
    // building.
    if (first != nullptr && first->IsRemover) return Remove(*first);
    for (GhostItemScr& ghost : All<GhostItemScr>()) {
        // A blocked ghost stays in hand with its price, and can be tried again or cancelled.
        if (ghost.IsCollide) continue;
        Place(ghost);
        ShopObj->BuildButtons->SetActive(false);
    }
}

void OpenShopScr::Place(GhostItemScr& ghost) {
    auto& match = Get<Match>();
    HeroScr* hero = LocalHero(*this);
    const Item item = hero != nullptr ? ApplyHead(*hero, ghost.ItemIndex) : ghost.ItemIndex;
    const Vec3 position = ghost.IsFactory || ghost.IsFarm ? ghost.Pos : ghost.Position();
    if (match.HasAuthority()) {
        BuildItem(GetApp(), item, position, ghost.Self().Rotation());
    } else {
        // Makes ShopScr::CanBuy refuse further farm purchases until the flag is set again.
        if (match.IsFarm) match.CanFarmBuild = false;
        // The price goes along because the ghost that holds it is destroyed below.
        Get<Outbox>().SendItemPlace(item, position, ghost.Self().EulerAngles().y, ghost.Cost);
    }
    Destroy(ghost.Self());
}

void OpenShopScr::Remove(const GhostItemScr& remover) {
    if (remover.IsCollide || remover.CollidersList.empty() || !remover.CollidersList.front()) return;
    auto* item = remover.CollidersList.front()->GetComponent<ItemScr>();
    if (item == nullptr) return;
    if (Get<Match>().IsClient()) return Get<Outbox>().SendBuildRemove(item->Require<NetObjectID>().ObjectID);
    TearDown(*item, Get<MarveskNetwork>().UserID);
}

}  // namespace holdout
