/*
 * Handles the menus' extra offers: links that open outside the game, and the purchase of a third
 * spell slot with gems. The link methods choose an address and pass it to OpenUrl. The purchase
 * changes the progress, stores it, asks for a cloud save and only then plays its sound and effect.
 */
#include "game/core/offers.h"

#include "engine/device/settings.h"
#include "game/state/controller.h"
#include "game/state/effects.h"
#include "game/state/links.h"
#include "game/state/progress.h"
#include "game/state/sounds.h"
#include "game/state/texts.h"
#include "game/state/windows.h"

namespace holdout {

void Offers::Describe(Description<Offers>& d) {
    d.Field("MerchShopUrl", &Offers::MerchShopUrl);
    d.Method("OpenTelegram", &Offers::OpenTelegram);
    d.Method("OpenSecondCommunity", &Offers::OpenSecondCommunity);
    d.Method("OpenMerchShop", &Offers::OpenMerchShop);
    d.Method("OpenUrl", &Offers::OpenUrl);
    d.Method("OpenBuySpell3Window", &Offers::OpenBuySpell3Window);
    d.Method("BuySpell3ForAlmazes", &Offers::BuySpell3ForAlmazes);
}

void Offers::OpenTelegram() const {
    const auto& settings = Get<Settings>();
    OpenUrl(Get<Texts>().IsRussian() ? settings.community_url_ru : settings.community_url);
    // The sound depends on ClaimGift, so opening the channel again stays silent once the gift has
    // been claimed.
    if (Get<Progress>().ClaimGift(&Progress::IsTelegaUsed)) Get<Sounds>().PlaySound2(Sound::Reward, Overlap::Allowed);
}

void Offers::OpenSecondCommunity() const { OpenUrl(Get<Settings>().second_community_url); }

void Offers::OpenMerchShop() const {
    if (MerchShopUrl != "-") OpenUrl(MerchShopUrl);
}

void Offers::OpenUrl(const std::string& address) const { OpenLink(GetApp(), address); }

void Offers::OpenBuySpell3Window() const {
    if (Find("BuySpell3Window(Clone)") == nullptr) Get<Windows>().Open(Other::BuySpell3Window);
}

void Offers::BuySpell3ForAlmazes() const {
    auto& progress = Get<Progress>();
    // A second purchase would take the price again for nothing. A balance equal to the price is
    // enough.
    if (progress.IsSpell3Unlocked || progress.Almazes < Progress::kThirdSlotPrice) return;
    progress.Almazes -= Progress::kThirdSlotPrice;
    progress.IsSpell3Unlocked = true;
    // Both fields are stored in one call, since the gems spent and the slot bought belong
    // together.
    progress.Store(&Progress::Almazes, &Progress::IsSpell3Unlocked);
    Get<Controller>().TriggerCloudSave();
    Get<Sounds>().PlaySound2(Sound::Reward, Overlap::Allowed);
    // The counter matters only to the effect; without it the purchase still stands.
    if (const Object* counter = Find("AlmazesBt")) Get<Effects>().ShowOnCanvas(Effect::Gems, *counter);
}

}  // namespace holdout
