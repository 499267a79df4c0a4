/*
 * Runs the build shop's window on top of TabbedShop. Start adjusts the stock to the room, the farm
 * save and the player's cards and favourites; Update then refreshes prices, ownership marks and
 * the selected offer from the state of the match. A purchase goes from Buy through Deliver, which
 * unlocks a weapon, releases a sheep or hands the hero a ghost carrying the price paid. Favourites
 * live in the preferences, and the favourites tab holds copies of the entries.
 */
#include "game/ui/shop/shop_scr.h"

#include "engine/device/preferences.h"
#include "engine/ui/image.h"
#include "game/foundation/uni_scrs.h"
#include "game/net/game_data.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/progress.h"
#include "game/state/sounds.h"
#include "game/ui/shop/entry_description.h"
#include "game/ui/shop/in_game_weapons_shop_scr.h"
#include "game/ui/shop/item_buy_scr.h"
#include "game/world/farm/sheep_pen.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/ghost_item_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/labels/resources_scr.h"
#include "game/world/weapons/weapon_scr.h"

namespace holdout {
namespace {

constexpr int kSecondWellCoins = 300;
constexpr Money kNightLampPrice{{10, 100, 0, 0, 0, 0}};

// Keyed by item and not by entry, so two entries that sell the same item share one flag: item 7 is
// stored under FavoriteItem7.
std::string FavoriteKey(const ItemBuyScr& entry) { return "FavoriteItem" + std::to_string(entry.ItemIndex); }

bool IsFavorite(const ItemBuyScr& entry) { return entry.Get<Preferences>().GetInt(FavoriteKey(entry)) == 1; }

std::vector<ItemBuyScr*> EntriesUnder(const Object& parent) {
    // Hidden objects are included because ShowTabs deactivates the tabs that aren't open.
    return parent.GetComponentsInChildren<ItemBuyScr>(Hidden::Include);
}

}  // namespace

void ShopScr::Describe(holdout::Description<ShopScr>& d) {
    d.Base<TabbedShop>();
    d.Field("DestroyBt", &ShopScr::DestroyBt);
    d.Field("BuildButtons", &ShopScr::BuildButtons);
    d.Field("favoritesTextObj", &ShopScr::favoritesTextObj);
    d.Field("TabHints", &ShopScr::TabHints);
    d.Field("RocketTurretBuy", &ShopScr::RocketTurretBuy);
    d.Field("FactoriesBuyWoSawmill", &ShopScr::FactoriesBuyWoSawmill);
    d.Field("DopSprites", &ShopScr::DopSprites);
    d.Method("Buy", &ShopScr::Buy);
    d.Method("Destroy", &ShopScr::TakeRemover);
}

void ShopScr::Start() {
    EntriesOf(kWeapons).Require<InGameWeaponsShopScr>().Stock();
    if (Get<GameData>().GameRoomSettings.IsNight) AddNightLamp();
    HideBarredEntries();
    // A farm match leaves here, so it gets neither the bought cards nor the saved favourites.
    if (Get<Match>().IsFarm) return RestoreFarmWeapons();
    AddCards();
    constexpr float kFavoritesDelay = 0.2F;
    // The lamp and the cards are already in their lists by then, so they can be favourites too.
    After(kFavoritesDelay, [this] { FillFavorites(); });
}

void ShopScr::AddNightLamp() {
    Object& lamp = Instantiate(Get<Catalogue>().DopObjects[Dop::NightLampEntry], &EntriesOf(kEconomy));
    lamp.Child(0).Require<Image>().Sprite = DopSprites.at(0);
    auto& entry = lamp.Require<ItemBuyScr>();
    entry.ItemIndex = static_cast<int>(Item::NightLamp);
    entry.LangValNumber1 = TextId::NightLampName;
    entry.LangValNumber2 = TextId::NightLampDescription;
    entry.CostArray = kNightLampPrice;
}

void ShopScr::AddCards() {
    const std::vector<const Object*>& cards = Get<Catalogue>().CardsObjs;
    for (size_t card = 0; card < cards.size(); ++card) {
        // Both lists share the card's index. The checked access throws if the progress has fewer
        // flags than the catalogue has cards.
        if (Get<Progress>().IsCardBuyed.at(card) == 1) Instantiate(cards[card], &EntriesOf(kCards));
    }
}

void ShopScr::HideBarredEntries() {
    const RoomSettings& room = Get<GameData>().GameRoomSettings;
    if (room.IsHard && RocketTurretBuy) RocketTurretBuy->SetActive(false);
    if (!room.IsOnlySawmill) return;
    for (const Handle<Object>& factory : FactoriesBuyWoSawmill) factory->SetActive(false);
}

void ShopScr::RestoreFarmWeapons() {
    if (!Get<Match>().HasAuthority()) return;
    const std::vector<bool>& saved = Get<Match>().CurFarmSave.IsWeaponBuyed;
    // The first child of the weapon list is passed over, and the list must have at least that one.
    for (Object* weapon : EntriesOf(kWeapons).Children().subspan(1)) {
        auto& entry = weapon->Require<ItemBuyScr>();
        // A save may hold fewer flags than there are weapons; with 5 flags, an entry whose
        // ItemIndex is 5 or more stays unbought.
        if (entry.ItemIndex < std::ssize(saved) && saved[entry.ItemIndex]) entry.MarkBought();
    }
}

void ShopScr::FillFavorites() {
    // The entries are gathered before the loop starts, so the copies it adds are not visited and
    // copied again.
    for (ItemBuyScr* entry : EntriesUnder(*ViewTabs)) {
        if (entry->IsWeapon || !IsFavorite(*entry)) continue;
        entry->favoriteImageObj->SetActive(true);
        entry->CopyInto(EntriesOf(kFavorites));
    }
}

void ShopScr::Update() {
    // The card's price and the ownership marks are updated before ShowSelection, so the offer and
    // its button are judged by this frame's state.
    const Match& match = Get<Match>();
    DestroyBt->SetActive(match.HasAuthority() || Get<GameData>().GameRoomSettings.IsPlayersCanDestroyBuilds);
    if (match.IsFarm)
        EntriesOf(kCards).Child(0).Require<ItemBuyScr>().FixCoins(IsKolodecExists() ? kSecondWellCoins : 0);
    favoritesTextObj->SetActive(EntriesOf(kFavorites).GetComponentInChildren<ItemBuyScr>() == nullptr);
    MarkOwnedWeapons();
    ShowTabs();
    ShowSelection();
}

void ShopScr::ShowSelection() {
    const ItemBuyScr* selected = SelectedEntry();
    MarkEntry(selected);
    // A selection hides the tab's hint, as kNothing matches no child, and the description takes
    // over.
    TabHints->ShowOnlyChild(selected != nullptr ? kNothing : SelectedTabIndex);
    ShowOffer(selected != nullptr ? DescribeEntry(*selected) : "", selected != nullptr && CanBuy(*selected));
}

void ShopScr::MarkOwnedWeapons() {
    const HeroScr* hero = LocalHero(*this);
    if (hero == nullptr) return;
    for (const Handle<WeaponScr>& weapon : hero->_WeaponScr) {
        // The weapon names its own place in the shop through ShopSlotIndex, whereas Deliver goes
        // the other way, from the entry's ItemIndex to the hero's weapon.
        if (weapon->IsBuyed) EntriesOf(kWeapons).Child(weapon->ShopSlotIndex).Require<ItemBuyScr>().MarkBought();
    }
}

ItemBuyScr* ShopScr::SelectedEntry() const { return Selected<ItemBuyScr>(); }

bool ShopScr::IsOpenForBusiness() const {
    // Buy and TakeRemover rely on this null check, since Deliver and HandOut dereference the local
    // hero without one.
    const HeroScr* hero = LocalHero(*this);
    return !Get<Match>().HasEnded() && hero != nullptr && !hero->IsDie;
}

bool ShopScr::CanBuy(const ItemBuyScr& entry) const {
    const Match& match = Get<Match>();
    // On a farm, a client that has asked for a building buys nothing more while CanFarmBuild is
    // false; OpenShopScr::Place clears it when the request goes out.
    const bool awaits_answer = match.IsFarm && match.IsClient() && !match.CanFarmBuild;
    return entry.IsOnSale() && match.Money.Covers(entry.CostArray) && !awaits_answer;
}

/// Only the plain well counts: it is the one that draws a single bucket.
bool ShopScr::IsKolodecExists() const {
    for (const ItemScr& item : All<ItemScr>()) {
        if (item.IsKolodec && item.KolodecWaterAdd == 1) return true;
    }
    return false;
}

void ShopScr::Buy() {
    ItemBuyScr* entry = SelectedEntry();
    if (entry == nullptr || !IsOpenForBusiness()) return;
    // Refreshed before the check, so that the decision and the payment use the same state of the
    // entry.
    entry->Refresh();
    if (!CanBuy(*entry)) return;
    // One copy serves the ghost's refund, the payment and the amount shown, so the three agree
    // even if delivery changes the entry.
    const Money price = entry->CostArray;
    Deliver(*entry, price);
    Get<Match>().Money -= price;
    ShowSpent(*this, price);
}

void ShopScr::Deliver(ItemBuyScr& entry, const Money& paid) {
    if (entry.IsWeapon) {
        LocalHero(*this)->_WeaponScr.at(entry.ItemIndex)->IsBuyed = true;
        entry.MarkBought();
        // Buying a weapon leaves the window open with nothing selected. The other purchases reach
        // DisableSelf, which clears the view for placing a ghost.
        return SelectItem(kNothing);
    }
    if (!entry.IsSheep) {
        // The ghost keeps the price as its Cost, which CancelPlaceItem pays back if it is never
        // placed.
        HandOut(entry.Kind(), paid);
    } else if (Get<Match>().HasAuthority()) {
        ReleaseSheep(GetApp());
    } else {
        Get<Outbox>().SendBuySheepFarm(paid);
    }
    DisableSelf();
}

void ShopScr::TakeRemover() {
    if (!IsOpenForBusiness()) return;
    // The remover carries an empty price, so cancelling it refunds nothing.
    HandOut(kRemoverGhost, {});
    DisableSelf();
}

// Needs a local hero, whose ItemsChild becomes the ghost's parent. It doesn't clear a ghost
// already in hand; OfferFree does that before calling.
void ShopScr::HandOut(Item ghost, const Money& paid) {
    Object& carried = Instantiate(Get<Catalogue>().GhostItems[ghost]);
    carried.Require<GhostItemScr>().Cost = paid;
    carried.SetParent(&*LocalHero(*this)->ItemsChild);
    BuildButtons->SetActive(true);
}

/// From the favourites tab itself, the stars of every entry for the item go out, and nothing is copied.
void ShopScr::ToggleFavorite(ItemBuyScr& entry) {
    // This is the new state, the opposite of the stored one; it must be read before the preference
    // is overwritten.
    const bool is_favorite = !IsFavorite(entry);
    UniScrs::PlayerPrefsBoolSet(Get<Preferences>(), FavoriteKey(entry), is_favorite);
    Get<Sounds>().PlaySound2(Sound::Favourite, Overlap::Allowed);
    entry.favoriteImageObj->SetActive(is_favorite);
    if (SelectedTabIndex == kFavorites) {
        for (ItemBuyScr* same : EntriesUnder(*ViewTabs)) {
            // The search covers all tabs, so the star on the original entry goes out along with
            // the one on its copy.
            if (same->ItemIndex == entry.ItemIndex) same->favoriteImageObj->SetActive(false);
        }
    } else if (is_favorite) {
        return entry.CopyInto(EntriesOf(kFavorites));
    }
    if (!is_favorite) RemoveFavoriteCopy(entry.ItemIndex);
}

/// Only the first, where two entries sell the same item.
void ShopScr::RemoveFavoriteCopy(int item) {
    const std::vector<ItemBuyScr*> copies = EntriesUnder(EntriesOf(kFavorites));
    const auto copy = std::ranges::find(copies, item, &ItemBuyScr::ItemIndex);
    if (copy == copies.end()) return;
    Destroy((*copy)->Self());
    // Selections are stored as child indexes, so after a removal the old number could point at a
    // neighbour.
    Deselect(kFavorites);
}

}  // namespace holdout
