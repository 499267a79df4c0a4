/*
 * Runs rewarded ads from the consent question to the payment. `ShowRewardedAd` notes what the ad
 * is worth when it starts, `Update` watches for the reward, and `Pay` hands out the gems and asks
 * for a cloud save. `offer_` links these steps and is emptied as it is paid, while
 * `is_match_doubled_` limits a match to one doubling.
 */
#include "game/core/ad_rewards.h"

#include "game/core/general_scr.h"
#include "game/core/match_end.h"
#include "game/services/ads_scr.h"
#include "game/services/consent_manager.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/state/sounds.h"
#include "game/ui/hud/defeat_wind_scr.h"

namespace holdout {
namespace {

constexpr int kLobbyGems = 50;

}  // namespace

void AdRewards::Describe(Description<AdRewards>& d) {
    d.Method("ShowRewardedAd", &AdRewards::ShowRewardedAd);
    d.Method("AdShow", &AdRewards::AdShow);
    d.Method("ShowAd", &AdRewards::ShowAd);
    d.Method("LoadBanner", &AdRewards::LoadBanner);
}

void AdRewards::AwaitConsent() const {
    auto& general = Get<GeneralScr>();
    auto& consent = general.Require<ConsentManager>();
    // Subscribed before `CheckConsent` is called, so that an answer arriving during that call is
    // not missed. The handler removes itself first, which keeps the ads from being initialized
    // twice.
    consent.OnConsentFlowCompleted.Subscribe(general, [this, &general, &consent] {
        consent.OnConsentFlowCompleted.Unsubscribe(general);
        Get<Log>().Info("[GeneralScr] Получен сигнал о завершении сбора согласия. Инициализируем рекламу.");
        Ads().Initialize();
    });
    consent.CheckConsent();
}

void AdRewards::BeginSession() const {
    constexpr float kAdShowPeriod = 1;
    Ads().ResetSessionCounters();
    Get<GeneralScr>().Every(kAdShowPeriod, kAdShowPeriod, [this] { AdShow(); });
}

// Only the doubling mark is dropped from a pending offer, not its gems. An ad begun before this
// match still pays, but cannot count as having doubled the new one.
void AdRewards::Begin() { is_match_doubled_ = offer_.doubles_this_match = false; }

bool AdRewards::CanDoubleMatch() const {
    return Ads().IsRewardLoaded() && Get<MatchEnd>().IsSettled() && Get<Match>().AdAlmazes > 0 && !is_match_doubled_;
}

void AdRewards::ShowRewardedAd() {
    const auto& match = Get<Match>();
    // The lobby has no match to double, so this condition applies in a level only.
    if (match.InLevel() && !CanDoubleMatch()) return;
    // The offer is replaced only when an ad really starts; a failed attempt leaves the earlier one
    // as it was.
    if (Ads().ShowReward()) offer_ = match.InLevel() ? Offer{match.AdAlmazes, true} : Offer{kLobbyGems};
}

void AdRewards::Update() {
    const auto& match = Get<Match>();
    const bool can_pay = match.InLevel() || match.Scene() == SceneName::kLobby;
    // The scene is tested first, so `IsRewarded` is not even asked elsewhere. The exchange leaves
    // an offer of 0 gems behind, and the same offer cannot be paid twice.
    if (can_pay && Ads().IsRewarded()) Pay(std::exchange(offer_, {}));
}

void AdRewards::Pay(const Offer& offer) {
    Get<Progress>().AddAlmazes(offer.gems);
    // Comes after the gems are added, so that the save can include them.
    Get<Controller>().TriggerCloudSave();
    // The lobby's chime waits for the one before it to end.
    Get<Sounds>().PlaySound2(Sound::Reward, Get<Match>().InLevel() ? Overlap::Allowed : Overlap::Never);
    if (const Object* counter = Find("AlmazesBt")) Get<Effects>().ShowOnCanvas(Effect::Gems, *counter);
    if (!offer.doubles_this_match) return;
    is_match_doubled_ = true;
    if (auto* window = All<DefeatWindScr>().First()) window->ShowDoubled();
}

AdsScr& AdRewards::Ads() const { return Get<GeneralScr>().Require<AdsScr>(); }

}  // namespace holdout
