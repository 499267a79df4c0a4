#include "game/services/referral_manager.h"

#include "engine/device/clipboard.h"
#include "engine/device/device_facts.h"
#include "engine/device/notices.h"
#include "engine/device/percent_coding.h"
#include "engine/device/preferences.h"
#include "engine/device/settings.h"
#include "engine/device/store_services.h"
#include "game/services/auth_manager.h"
#include "game/services/play_referrer.h"
#include "game/services/referral_ui_handler.h"
#include "game/state/controller.h"
#include "game/state/json_fields.h"
#include "game/state/progress.h"
#include "game/state/texts.h"

namespace holdout {
namespace {

constexpr std::string_view kProcessedKey = "ReferralProcessedOnThisDevice";

struct ReferralStatusResponse {
    std::string status;
    int referral_count = 0;
    bool is_witch_unlocked = false;

    explicit ReferralStatusResponse(const Json& json) {
        const JsonReader member{json};
        member("status", status);
        member("referral_count", referral_count);
        member("is_witch_unlocked", is_witch_unlocked);
    }
};

}  // namespace

void ReferralManager::Describe(Description<ReferralManager>& d) { d.Method("ShareGame", &ReferralManager::ShareGame); }

void ReferralManager::Awake() {
    Require<AuthManager>().OnLoginStateChanged.Subscribe(*this, [this] { HandleLoginStateChange(); });
    Require<PlayReferrer>().OnReferrerReceived.Subscribe(*this,
                                                         [this](const std::string&) { TryProcessDeferredReferral(); });
}

Routine ReferralManager::UpdateStatusLoop() {
    constexpr float kPeriod = 60;
    co_await NextFrame();
    UpdateUI();
    while (true) {
        TryProcessDeferredReferral();
        co_await FetchStatus();
        co_await Seconds(kPeriod);
    }
}

void ReferralManager::HandleLoginStateChange() {
    UpdateUI();
    TryProcessDeferredReferral();
    Run(FetchStatus());
}

void ReferralManager::TryProcessDeferredReferral() {
    auto& preferences = Get<Preferences>();
    const std::string referrer = preferences.GetString(PlayReferrer::kPendingKey);
    if (preferences.GetInt(kProcessedKey) == 1 || Account().empty() || referrer.empty()) return;
    if (referrer == Account()) {
        Get<Log>().Warning("[ДИАГНОСТИКА] Самореферал запрещён.");
        preferences.DeleteKey(PlayReferrer::kPendingKey);
        preferences.Save();
    } else if (!is_refused_ && !IsPending(report_)) {
        report_ = Run(ProcessReferral(referrer));
    }
}

Routine ReferralManager::ProcessReferral(std::string referrer) {
    auto& log = Get<Log>();
    log.Info("[ДИАГНОСТИКА] Отправляю ProcessReferral: new_user_id={}, referrer_id={}", Account(), referrer);
    const HttpRequest request =
        PostToWeb(GetApp(), "process_referral.php", {{"new_user_id", Account()}, {"referrer_id", referrer}});
    co_await Done(request);
    if (!request->Succeeded()) co_return log.Error("Ошибка при обработке реферала: {}", request->error);
    log.Info("Ответ сервера на обработку реферала: {}", request->body);

    const Json reply = ParseJson(request->body);
    is_refused_ = reply.contains("status") && reply["status"] != "success";
    if (is_refused_) co_return;
    auto& preferences = Get<Preferences>();
    preferences.SetInt(kProcessedKey, 1);
    preferences.DeleteKey(PlayReferrer::kPendingKey);
    preferences.Save();
}

Routine ReferralManager::FetchStatus() {
    const std::string account = Account();
    if (account.empty()) co_return;
    const HttpRequest request = PostToWeb(GetApp(), "get_referral_status.php", {{"game_id", account}});
    co_await Done(request);
    if (!request->Succeeded() || account != Account()) co_return;
    const Json reply = ParseJson(request->body);
    if (reply.is_discarded()) co_return Get<Log>().Error("The referral status is not JSON");
    const ReferralStatusResponse response(reply);
    if (response.status != "success") co_return;

    Get<Progress>().ReferralCount = response.referral_count;
    if (response.is_witch_unlocked) UnlockWitch();
    UpdateUI();
}

void ReferralManager::UnlockWitch() const {
    auto& progress = Get<Progress>();
    if (std::exchange(progress.IsWitchUnlocked, true)) return;
    progress.Store(&Progress::IsWitchUnlocked);
    Get<Controller>().TriggerCloudSave();
    Get<Log>().Info("Ведьма разблокирована через реферальную систему!");
}

void ReferralManager::RegisterUIHandler(ReferralUIHandler& view) {
    view_ = view;
    UpdateUI();
}

void ReferralManager::UpdateUI() const {
    if (!view_) return;
    const auto& progress = Get<Progress>();
    const bool is_logged_in = !Require<AuthManager>().PlayerIdentity().empty();
    view_->SetPanelVisibility(is_logged_in && !progress.IsWitchUnlocked);
    view_->UpdateProgress(progress.ReferralCount, kGoal);
    view_->AllowSharing(!Account().empty());
}

Routine ReferralManager::ShareGame() {
    if (Account().empty()) co_return Get<Log>().Warning("Невозможно поделиться: игрок не авторизован с постоянным ID.");
    const auto& texts = Get<Texts>();
    const std::string link =
        fmt::format("{}?id={}&referrer={}", AddressOn(Get<Settings>().store_url, "/store/apps/details"),
                    Get<DeviceFacts>().application_id, PercentEncoded(Account()));
    const std::string message = texts.Format(TextId::InvitationMessage, link);
    const Asked<ShareResult> share = Get<ShareSheet>().Share(texts.GetText(TextId::InvitationSubject), message);
    co_await Done(share);
    if (share->value != ShareResult::NotShared) co_return;
    Get<Clipboard>().SetText(message);
    Get<Notices>().Show(texts.GetText(TextId::InvitationCopied));
}

const std::string& ReferralManager::Account() const { return Require<AuthManager>().CustomAuthGameID; }

}  // namespace holdout
