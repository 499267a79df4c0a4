#include "game/services/referral_manager.h"

#include "engine/device/clipboard.h"
#include "engine/device/device_facts.h"
#include "engine/device/notices.h"
#include "engine/device/percent_coding.h"
#include "engine/device/preferences.h"
#include "engine/device/settings.h"
#include "engine/device/store_services.h"
#include "game/foundation/string_tools.h"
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

std::string_view NameOf(ShareResult result) {
    switch (result) {
        case ShareResult::Shared:
            return "Shared";
        case ShareResult::NotShared:
            return "NotShared";
        case ShareResult::Unknown:
            break;
    }
    return "Unknown";
}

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
    Require<PlayReferrer>().OnReferrerReceived.Subscribe(*this, [this](const std::string& referrer) {
        Get<Log>().Info("[ДИАГНОСТИКА] ReferralManager: OnReferrerReceived={}", referrer);
        TryProcessDeferredReferral();
    });
}

Routine ReferralManager::UpdateStatusLoop() {
    constexpr float kPeriod = 60;
    co_await NextFrame();
    Get<Log>().Info("[ДИАГНОСТИКА] ReferralManager: Первый вызов UpdateUI после кадра.");
    UpdateUI();
    TryProcessDeferredReferral();
    while (true) {
        if (!Account().empty()) {
            TryProcessDeferredReferral();
            co_await FetchStatus();
        }
        co_await Seconds(kPeriod);
    }
}

void ReferralManager::HandleLoginStateChange() {
    Get<Log>().Info("[ДИАГНОСТИКА] ReferralManager: Получил событие OnLoginStateChanged! Обновляю UI.");
    UpdateUI();
    TryProcessDeferredReferral();
    Run(FetchStatus());
}

void ReferralManager::TryProcessDeferredReferral() {
    auto& preferences = Get<Preferences>();
    const std::string referrer = preferences.GetString(PlayReferrer::kPendingKey);
    if (preferences.GetInt(kProcessedKey) == 1) return;
    if (Account().empty() || referrer.empty()) {
        return Get<Log>().Info("[ДИАГНОСТИКА] TryProcessDeferredReferral: myId={}, refId={} — пока нечего отправлять",
                               Spelled(!Account().empty()), Spelled(!referrer.empty()));
    }
    if (referrer == Account()) {
        Get<Log>().Warning("[ДИАГНОСТИКА] Самореферал запрещён.");
        preferences.DeleteKey(PlayReferrer::kPendingKey);
        preferences.Save();
    } else if (!IsPending(report_)) {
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
    Get<Log>().Info("[ДИАГНОСТИКА] ReferralManager: RegisterUIHandler: panel={}, shareButton={}",
                    Spelled(static_cast<bool>(view.referralPanel)), Spelled(static_cast<bool>(view.shareButton)));
    UpdateUI();
}

void ReferralManager::UpdateUI() const {
    if (!view_) return;
    const auto& progress = Get<Progress>();
    const bool has_game_id = !Account().empty();
    const bool gpg_authed = Get<GameServices>().IsSignedIn();
    const bool is_logged_in = has_game_id || gpg_authed;
    auto& log = Get<Log>();
    log.Info("[ДИАГНОСТИКА] ReferralManager.UpdateUI: hasGameId={}, gpgAuthed={}, isLoggedIn={}, isWitchLocked={}",
             Spelled(has_game_id), Spelled(gpg_authed), Spelled(is_logged_in), Spelled(!progress.IsWitchUnlocked));
    view_->SetPanelVisibility(is_logged_in && !progress.IsWitchUnlocked);
    view_->UpdateProgress(progress.ReferralCount, kGoal);
    view_->AllowSharing(has_game_id);
    if (is_logged_in && !progress.IsWitchUnlocked && view_->shareButton)
        log.Info("[ДИАГНОСТИКА] ReferralManager: Кнопка 'Поделиться' interactable = {}", Spelled(has_game_id));
}

Routine ReferralManager::ShareGame() {
    Get<Log>().Info("[ДИАГНОСТИКА] ReferralManager: Кнопка 'Поделиться' нажата!");
    if (Account().empty()) co_return Get<Log>().Warning("Невозможно поделиться: игрок не авторизован с постоянным ID.");
    const auto& texts = Get<Texts>();
    const std::string link =
        fmt::format("{}?id={}&referrer={}", AddressOn(Get<Settings>().store_url, "/store/apps/details"),
                    Get<DeviceFacts>().application_id, PercentEncoded(Account()));
    const std::string message = texts.Format(TextId::InvitationMessage, link);
    Get<Log>().Info("[ДИАГНОСТИКА] ReferralManager: Попытка поделиться. Сообщение:\n{}", message);
    const Asked<ShareResult> share = Get<ShareSheet>().Share(texts.GetText(TextId::InvitationSubject), message);
    co_await Done(share);
    Get<Log>().Info("[ДИАГНОСТИКА] ReferralManager: Share result: {}", NameOf(share->value));
    if (share->value != ShareResult::NotShared) co_return;
    Get<Clipboard>().SetText(message);
    Get<Notices>().Show(texts.GetText(TextId::InvitationCopied));
}

const std::string& ReferralManager::Account() const { return Require<AuthManager>().CustomAuthGameID; }

}  // namespace holdout
