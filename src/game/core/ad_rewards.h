#pragma once

#include "game/core/collaborator.h"

namespace holdout {

class AdsScr;

/// What a rewarded ad is worth: a match's gems once more, or a few gems in the lobby.
class AdRewards : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Starts the ads once the player has answered the consent question.
    void AwaitConsent() const;
    /// The controller's start: a new session of ads, and the pacing timer of interstitials.
    void BeginSession() const;
    /// Interstitials are never shown, so their pacing has nothing to do.
    void AdShow() const {}
    /// Where an interstitial would come: at the end of a match, a lost farm or a break between waves.
    void ShowAd() const {}
    /// No banner is shown either.
    void LoadBanner() const {}
    /// A new match has nothing to double yet.
    void Begin();
    /// An ad is ready, and the match that has just ended paid something that is not doubled yet.
    bool CanDoubleMatch() const;

    void ShowRewardedAd();
    /// Pays a reward that has been earned. Outside a level and the lobby it waits.
    void Update();

    static void Describe(Description<AdRewards>& d);

private:
    /// Fixed when the ad begins, since the scene may have changed by its end.
    struct Offer {
        int gems = 0;
        bool doubles_this_match = false;
    };

    void Pay(const Offer& offer);
    AdsScr& Ads() const;

    Offer offer_;
    bool is_match_doubled_ = false;
};

}  // namespace holdout
