#pragma once

#include "engine/core/handle.h"
#include "engine/device/store_services.h"

namespace holdout {

class App;
class Object;

/// A desktop has no store. These take the place of its services, and do not pretend otherwise: the
/// ad is a placeholder panel, the referrer is a setting, and nothing is shared or reviewed.
class StoreStandIns final : public RewardedAds, public InstallReferrer, public ShareSheet, public ReviewPrompt {
public:
    /// Provides the game with all four.
    explicit StoreStandIns(App& app);

    void SetUserConsent(bool given) override { has_consent_ = given; }
    Asked<> Start() override { return AnswerAtOnce(); }
    void ShowDiagnostics() override;
    Asked<int> Load(const std::string& /*unit*/) override { return AnswerAtOnce(0); }
    Asked<std::optional<Reward>> Show(const std::string& unit) override;

    Asked<int> Connect(std::function<void()> /*on_lost*/) override { return AnswerAtOnce(0); }
    Asked<std::string> Fetch() override;
    void EndConnection() override {}
    Asked<ShareResult> Share(const std::string& subject, const std::string& text) override;
    Asked<> Ask() override { return RefuseAtOnce("a desktop has no store to review the game in"); }

private:
    App& app_;
    bool has_consent_ = false;
};

}  // namespace holdout
