/*
 * Answers the game's requests for ads, a referrer, sharing and reviews with no store behind them.
 * Show is the one request that takes time: it puts up a panel, then the close button and the
 * PlayAd routine compete to finish one shared answer through EndAd, which also removes the panel.
 */
#include "desktop/store/store_stand_ins.h"

#include "engine/core/scenes.h"
#include "engine/data/content.h"
#include "engine/device/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace holdout {
namespace {

using AdAnswer = std::shared_ptr<Answered<std::optional<RewardedAds::Reward>>>;

// An ad closed early is done but has no value, which is how the caller tells it from one that ran
// to its end.
void EndAd(Component& part, const AdAnswer& answer, bool rewarded) {
    answer->done = true;
    if (rewarded) answer->value = RewardedAds::Reward{"placeholder", 1};
    part.Destroy(part.Self().Root());
}

Routine PlayAd(Image& bar, AdAnswer answer) {
    constexpr int kFrames = 3 * kFramesPerSecond;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The last fill is (kFrames - 1) / kFrames, just short of full; the reward follows a frame
        // later.
        bar.Fill = static_cast<float>(frame) / kFrames;
        co_await NextFrame();
    }
    EndAd(bar, answer, /*rewarded=*/true);
}

}  // namespace

StoreStandIns::StoreStandIns(App& app) : app_(app) {
    app.Provide<RewardedAds>(*this);
    app.Provide<InstallReferrer>(*this);
    app.Provide<ShareSheet>(*this);
    app.Provide<ReviewPrompt>(*this);
}

void StoreStandIns::ShowDiagnostics() {
    app_.Get<Log>().Info("Ads are a placeholder on a desktop. Consent is {}", has_consent_ ? "given" : "refused");
}

Asked<std::optional<RewardedAds::Reward>> StoreStandIns::Show(const std::string& /*unit*/) {
    const AdAnswer answer = std::make_shared<AdAnswer::element_type>();
    Object& panel = app_.GetWorld().Instantiate(app_.GetContent().FindTemplate("PlaceholderAd"));
    // Only this panel's button and routine finish the answer, so the panel has to outlast a change
    // of scene.
    app_.Get<Scenes>().KeepAcrossLoads(panel);

    Button& close = *panel.GetComponentInChildren<Button>();
    close.Clicked.Subscribe(close, [&close, answer] { EndAd(close, answer, /*rewarded=*/false); });
    auto& bar = panel.FindDescendant("Fill")->Require<Image>();
    bar.Run(PlayAd(bar, answer));
    return answer;
}

Asked<std::string> StoreStandIns::Fetch() { return AnswerAtOnce(app_.Get<Settings>().install_referrer); }

Asked<ShareResult> StoreStandIns::Share(const std::string& /*subject*/, const std::string& /*text*/) {
    return AnswerAtOnce(ShareResult::NotShared);
}

}  // namespace holdout
