#pragma once

#include <string>

#include "engine/core/component.h"

namespace holdout {

/// Keeps one rewarded ad ready, and notes when the player has earned its reward. What the reward
/// is, the controller decides.
class AdsScr final : public Component {
public:
    std::string AdUnitRewardIdAndroid = "ВАШ_ID_ANDROID_REWARDED";
    bool IsDebugMode = true;
    bool ShowMediationDebugger = true;

    static void Describe(Description<AdsScr>& d);

    /// Starts the ad service. The player's consent must be settled first.
    void Initialize() { Run(StartService()); }
    /// Also true while the ad is on the screen.
    bool IsRewardLoaded() const { return is_loaded_; }
    /// Only rewarded ads are ever loaded.
    bool IsInterLoaded() const { return false; }
    /// Tells whether an ad has begun to show.
    bool ShowReward();
    /// True once for a reward that was earned.
    bool IsRewarded() { return std::exchange(is_reward_, false); }
    /// No shown ads are counted, so a new session only says that it has begun.
    void ResetSessionCounters() const;

private:
    Routine StartService();
    Routine LoadRewardedAd();
    Routine Show();
    void DebugLog(std::string_view message) const;

    bool is_loaded_ = false;
    bool is_showing_ = false;
    bool is_reward_ = false;
};

}  // namespace holdout
