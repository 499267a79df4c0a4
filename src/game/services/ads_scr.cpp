#include "game/services/ads_scr.h"

#include "engine/device/store_services.h"

namespace holdout {

void AdsScr::Describe(Description<AdsScr>& d) {
    d.Field("AdUnitRewardIdAndroid", &AdsScr::AdUnitRewardIdAndroid);
    d.Field("IsDebugMode", &AdsScr::IsDebugMode);
    d.Field("ShowMediationDebugger", &AdsScr::ShowMediationDebugger);
    d.Property("IsRewardLoaded", &AdsScr::IsRewardLoaded);
}

Routine AdsScr::StartService() {
    constexpr float kSettlingSeconds = 3;
    const Asked<> start = Get<RewardedAds>().Start();
    co_await Done(start);
    if (!start->Succeeded()) co_return;
    if (ShowMediationDebugger) Get<RewardedAds>().ShowDiagnostics();
    DebugLog("Rewarded Ad Unit ID: " + AdUnitRewardIdAndroid);
    co_await Seconds(kSettlingSeconds);
    co_await LoadRewardedAd();
}

Routine AdsScr::LoadRewardedAd() {
    constexpr float kRetrySeconds = 5;
    while (true) {
        DebugLog("Загрузка Rewarded Ad...");
        const Asked<> load = Get<RewardedAds>().Load(AdUnitRewardIdAndroid);
        co_await Done(load);
        if (load->Succeeded()) break;
        DebugLog(fmt::format("Ошибка загрузки Rewarded Ad. {}. Повторная попытка через 5с.", load->error));
        co_await Seconds(kRetrySeconds);
    }
    is_loaded_ = true;
    DebugLog("Rewarded Ad загружен.");
}

bool AdsScr::ShowReward() {
    if (!is_loaded_ || is_showing_) return false;
    Run(Show());
    return true;
}

Routine AdsScr::Show() {
    is_showing_ = true;
    const Asked<bool> shown = Get<RewardedAds>().Show(AdUnitRewardIdAndroid);
    co_await Done(shown);
    is_showing_ = is_loaded_ = false;
    is_reward_ = is_reward_ || shown->value;
    DebugLog("Rewarded Ad скрыт. Загружаем следующий.");
    co_await LoadRewardedAd();
}

void AdsScr::DebugLog(std::string_view message) const {
    if (IsDebugMode) Get<Log>().Info("[AdsScr] {}", message);
}

}  // namespace holdout
