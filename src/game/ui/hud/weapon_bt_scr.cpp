/*
 * Runs the weapon button for the local hero. Update shows the weapon in hand and decides whether
 * ammunition is on offer, and OfferAmmo then dresses that offer by what the player can pay.
 * ChangeWeapon and BuyAmmo are the two actions. Everything looks the hero up afresh, so a missing
 * hero simply means that nothing happens.
 */
#include "game/ui/hud/weapon_bt_scr.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/net/game_data.h"
#include "game/state/match.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/labels/resources_scr.h"
#include "game/world/weapons/weapon_scr.h"

namespace holdout {

void WeaponBtScr::Start() {
    constexpr float kDelay = 0.1F;
    // A hero begins with the pistol in hand, which may not be the sidearm of its loadout.
    After(kDelay, [this] { ChangeWeapon(); });
}

void WeaponBtScr::ChangeWeapon() {
    HeroScr* hero = LocalHero(*this);
    const int count = hero != nullptr ? static_cast<int>(hero->_WeaponScr.size()) : 0;
    for (int step = 1; step <= count; ++step) {
        // Goes round the list once from the next slot. With four weapons and slot 2 in hand it
        // tries 3, 0, 1 and then 2 again, so a sole bought weapon is simply taken again. An empty
        // list skips the loop, and with it a division by zero.
        const int index = (hero->WeaponIndex + step) % count;
        WeaponScr* weapon = hero->WeaponAt(index);
        if (weapon == nullptr || !weapon->IsBuyed) continue;
        hero->WeaponIndex = index;
        // A shooting flag left from its last use would make the weapon fire as soon as it is
        // taken.
        weapon->IsShooting = false;
        return;
    }
}

void WeaponBtScr::Update() {
    const WeaponScr* weapon = WeaponInHand();
    if (weapon == nullptr) return;
    AmmoTx->Value = fmt::format("{}/{}", weapon->ClipAmmo, weapon->Ammo);
    WeaponImg->Sprite = weapon->WeaponIcon;

    // Once offered, ammunition stays on offer until the reserve is full.
    constexpr int kLowShare = 3;
    // With a maximum of 90 the offer appears below 30. From there up to 89 neither line applies,
    // and the button keeps its state.
    if (weapon->Ammo < weapon->MaxAmmo / kLowShare) AmmoBt->SetActive(true);
    // Comes second so that it has the last word: the weapon that is the first child gets no offer,
    // however low it runs.
    if (weapon->Self().SiblingIndex() == 0 || weapon->Ammo >= weapon->MaxAmmo) AmmoBt->SetActive(false);
    if (AmmoBt->IsActiveSelf()) OfferAmmo(*weapon);
}

void WeaponBtScr::OfferAmmo(const WeaponScr& weapon) {
    const bool can_pay = Get<Match>().Money[Resource::Coins] >= PriceOfAmmo(weapon);
    auto& price = AmmoBt->Child(1).Require<Text>();
    price.Value = fmt::format("{}<sprite=0>", PriceOfAmmo(weapon));
    price.Color = can_pay ? GreenCol : RedCol;
    AmmoBt->Require<Image>().Sprite = AmmoSprites[can_pay ? 1 : 0];
    AmmoBt->Require<Button>().Interactable = can_pay;
}

void WeaponBtScr::BuyAmmo() {
    WeaponScr* weapon = WeaponInHand();
    Money& money = Get<Match>().Money;
    // Weapon and money are checked again here, since the button only shows how things stood at its
    // last update.
    if (weapon == nullptr || money[Resource::Coins] < PriceOfAmmo(*weapon)) return;
    weapon->Ammo += weapon->AmmoAdd;
    const Money price = Money::Of(Resource::Coins, PriceOfAmmo(*weapon));
    money -= price;
    // Shows the same amount that was just taken.
    ShowSpent(*this, price);
}

// The display, the check and the payment all ask here, so they cannot disagree. A cost of 5
// becomes 50 in a room with expensive ammunition.
int WeaponBtScr::PriceOfAmmo(const WeaponScr& weapon) const {
    constexpr int kExpensive = 10;
    return weapon.AmmoCost * (Get<GameData>().GameRoomSettings.IsAmmoX10Expensive ? kExpensive : 1);
}

// Null without a hero, and callers have to test for it.
WeaponScr* WeaponBtScr::WeaponInHand() const {
    const HeroScr* hero = LocalHero(*this);
    return hero != nullptr ? hero->CurrentWeapon() : nullptr;
}

void WeaponBtScr::Describe(Description<WeaponBtScr>& d) {
    d.Field("WeaponImg", &WeaponBtScr::WeaponImg);
    d.Field("AmmoTx", &WeaponBtScr::AmmoTx);
    d.Field("AmmoBt", &WeaponBtScr::AmmoBt);
    d.Field("AmmoSprites", &WeaponBtScr::AmmoSprites);
    d.Field("GreenCol", &WeaponBtScr::GreenCol);
    d.Field("RedCol", &WeaponBtScr::RedCol);
    d.Method("ChangeWeapon", &WeaponBtScr::ChangeWeapon);
    d.Method("BuyAmmo", &WeaponBtScr::BuyAmmo);
}

}  // namespace holdout
