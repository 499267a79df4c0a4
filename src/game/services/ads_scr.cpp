/*
 * Keeps a rewarded ad loaded in a cycle: StartService loads the first, ShowReward runs Show, and
 * Show ends by loading the next. The flags is_loaded_ and is_showing_ decide whether ShowReward
 * may start, and is_reward_ holds an earned reward until IsRewarded takes it.
 */
#include "game/services/ads_scr.h"

#include "engine/device/store_services.h"

namespace holdout {

void AdsScr::Describe(Description<AdsScr>& d) {
    d.Field("AdUnitRewardIdAndroid", &AdsScr::AdUnitRewardIdAndroid);
    d.Field("IsDebugMode", &AdsScr::IsDebugMode);
    d.Field("ShowMediationDebugger", &AdsScr::ShowMediationDebugger);
    d.Property("IsRewardLoaded", &AdsScr::IsRewardLoaded);
    d.Property("IsInterLoaded", &AdsScr::IsInterLoaded);
    d.Method("ResetSessionCounters", &AdsScr::ResetSessionCounters);
}

Routine AdsScr::StartService() {
    constexpr float kSettlingSeconds = 3;
    const Asked<> start = Get<RewardedAds>().Start();
    co_await Done(start);
    // Without the service no ad is loaded, so ShowReward keeps returning false.
    if (!start->Succeeded()) co_return;
    if (ShowMediationDebugger) Get<RewardedAds>().ShowDiagnostics();
    DebugLog("Rewarded Ad Unit ID: " + AdUnitRewardIdAndroid);
    co_await Seconds(kSettlingSeconds);
    co_await LoadRewardedAd();
}

Routine AdsScr::LoadRewardedAd() {
    constexpr float kRetrySeconds = 5;
    // Tries without limit, five seconds after each failure, so an ad turns up once loading works
    // again.
    while (true) {
        DebugLog("Загрузка Rewarded Ad...");
        const Asked<int> load = Get<RewardedAds>().Load(AdUnitRewardIdAndroid);
        co_await Done(load);
        if (load->Succeeded()) break;
        DebugLog(fmt::format("Ошибка загрузки Rewarded Ad. Код: {}, Сообщение: {}. Повторная попытка через 5с.",
                             load->value, load->error));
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
    // Set before the wait, so that ShowReward refuses a second ad while this one is up.
    is_showing_ = true;
    const Asked<std::optional<RewardedAds::Reward>> shown = Get<RewardedAds>().Show(AdUnitRewardIdAndroid);
    co_await Done(shown);
    if (const auto& reward = shown->value) {
        is_reward_ = true;
        DebugLog(fmt::format("Получена награда: {} {}", reward->amount, reward->label));
    }
    // Both are cleared before loading: ShowReward then refuses until the next ad is in, and is
    // free to show it afterwards.
    is_showing_ = is_loaded_ = false;
    DebugLog("Rewarded Ad скрыт. Загружаем следующий.");
    co_await LoadRewardedAd();
}

void AdsScr::ResetSessionCounters() const { DebugLog("Счетчики рекламы для сессии сброшены."); }

void AdsScr::DebugLog(std::string_view message) const {
    if (IsDebugMode) Get<Log>().Info("[AdsScr] {}", message);
}

}  // namespace holdout
