/*
 * Settles whether ads may use the player's data, either from the stored answer or through a
 * dialog. `CheckConsent` has to run before `Start`, which puts up the dialog only if the flag set
 * there says so. On both paths the ad service is told before `OnConsentFlowCompleted` is raised,
 * so listeners can rely on that.
 */
#include "game/services/consent_manager.h"

#include "engine/core/scenes.h"
#include "engine/device/preferences.h"
#include "engine/device/settings.h"
#include "engine/device/store_services.h"
#include "engine/ui/text.h"
#include "game/foundation/string_tools.h"
#include "game/foundation/uni_scrs.h"
#include "game/services/web_api.h"
#include "game/state/links.h"

namespace holdout {
namespace {

constexpr std::string_view kPrivacyPolicyPath = "/dokumentaciya/politika-konfidencialnosti/";

}  // namespace

void ConsentManager::Describe(Description<ConsentManager>& d) {
    d.Field("Dialog", &ConsentManager::Dialog);
    d.Method("FinalizeConsent", &ConsentManager::FinalizeConsent);
}

void ConsentManager::CheckConsent() {
    const auto& preferences = Get<Preferences>();
    // The presence of the key decides, not its value: a stored refusal is an answer too, and the
    // player is not asked again.
    needs_to_show_dialog_ = !preferences.HasKey(ConsentStatusKey);
    if (needs_to_show_dialog_) return;
    const bool given = UniScrs::PlayerPrefsBoolGet(preferences, ConsentStatusKey, false);
    Get<RewardedAds>().SetUserConsent(given);
    Get<Log>().Info("[ConsentManager] Сохраненное согласие ({}) установлено.", Spelled(given));
    OnConsentFlowCompleted.Raise();
}

void ConsentManager::Start() {
    if (!needs_to_show_dialog_) return;
    dialog_ = Instantiate(Dialog);
    dialog_->SetName(Dialog->Name());
    Get<Scenes>().KeepAcrossLoads(*dialog_);
    dialog_->GetComponentInChildren<TextLinkHandler>()->Require<Text>().Value = fmt::format(
        "<link=\"{}\"><u>Privacy Policy</u></link>", AddressOn(Get<Settings>().website_url, kPrivacyPolicyPath));
}

void ConsentManager::FinalizeConsent(bool consent_given) {
    Get<Log>().Info("[ConsentManager] Пользователь выбрал: {}.", Spelled(consent_given));
    Get<RewardedAds>().SetUserConsent(consent_given);
    // Stores a refusal as well as a consent, which creates the key that `CheckConsent` looks for.
    UniScrs::PlayerPrefsBoolSet(Get<Preferences>(), ConsentStatusKey, consent_given);
    Destroy(dialog_);
    OnConsentFlowCompleted.Raise();
}

void TextLinkHandler::OnPointerClick(const Touch& touch) {
    // A click beside the link finds no address and does nothing.
    if (const auto address = Require<Text>().LinkAt(touch.position)) OpenLink(GetApp(), *address);
}

}  // namespace holdout
