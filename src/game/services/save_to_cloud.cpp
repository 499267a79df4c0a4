#include "game/services/save_to_cloud.h"

#include "engine/device/lifecycle.h"
#include "game/services/auth_manager.h"
#include "game/services/progress_payload.h"
#include "game/state/progress.h"
#include "game/world/weapons/weapon_tables.h"

namespace holdout {

void SaveToCloud::Describe(Description<SaveToCloud>& d) {
    d.Property("IsAuthenticated", [](const SaveToCloud& sync) { return sync.platform_.IsAuthenticated(); });
    d.Method("SaveGame", &SaveToCloud::SaveGame);
}

void SaveToCloud::Start() {
    constexpr float kPeriod = 60;
    if (Account().empty()) Run(platform_.Login());
    Every(kPeriod, kPeriod, [this] { PeriodicSaver(); });
}

void SaveToCloud::OnApplicationPause(bool paused) {
    if (paused) SaveGame();
}

void SaveToCloud::PeriodicSaver() {
    const bool is_unread = !Account().empty() && Account() != read_account_;
    if (is_unread && reads_under_way_ == 0) Run(LoadFromServer(Precedence::LongerPlayed));
    Run(platform_.CheckIfDue());
    if (is_save_pending_) {
        Get<Log>().Info("PeriodicSaver triggered a pending save.");
        SaveGame();
    } else if (is_checked_ && (!Account().empty() || platform_.IsAuthenticated())) {
        SaveGame();
    }
}

void SaveToCloud::SaveGame() {
    auto& log = Get<Log>();
    if (!is_checked_) return log.Warning("SaveGame skipped: Initial cloud/server check is not complete yet.");
    // The periodic save catches up as soon as there is somewhere to save to.
    is_save_pending_ = Account().empty() && !platform_.IsAuthenticated();
    if (is_save_pending_) return log.Info("SaveGame: No active connection. Marking save as pending.");

    const std::string payload = ProgressPayload::Write(Get<Progress>());
    if (payload.size() > ProgressPayload::kLargest) {
        return log.Error("SaveGame ABORTED: Save data is too large! Size: {} bytes.", payload.size());
    }
    if (!Account().empty() && Account() == read_account_) {
        log.Info("Saving data to custom server...");
        next_upload_ = {Account(), payload};
        unsent_gems_ = 0;
        if (!IsPending(uploading_)) uploading_ = Run(SendUploads());
    }
    Run(platform_.Write(payload));
}

Routine SaveToCloud::SendUploads() {
    const std::shared_ptr<void> exit_delay = Get<Lifecycle>().DelayExit();
    while (const std::optional<Upload> upload = std::exchange(next_upload_, std::nullopt)) {
        const HttpRequest request =
            PostToWeb(GetApp(), "save_data.php", {{"game_id", upload->account}, {"json_data", upload->payload}});
        co_await Done(request);
        const AuthResponse response = AuthResponse::Parse(request->body).value_or(AuthResponse());
        if (request->Succeeded() && response.IsSuccess()) continue;
        Get<Log>().Error("Failed to save data to custom server: {}",
                         request->Succeeded() ? response.message : request->error);
    }
}

Routine SaveToCloud::LoadFromServer(Precedence precedence) {
    const std::string account = Account();
    auto& log = Get<Log>();
    log.Info("Loading data from custom server for gameId: {}", account);
    ++reads_under_way_;
    const HttpRequest request = PostToWeb(GetApp(), "get_data.php", {{"game_id", account}});
    co_await Done(request);
    --reads_under_way_;
    if (request->Succeeded()) log.Info("Custom server data received: {}", request->body);
    if (account != Account()) co_return;

    OnCloudSyncStarted.Raise();
    const std::string& body = request->body;
    if (request->Succeeded() && (ProgressPayload::IsBlank(body) || ProgressPayload::IsProgress(body))) {
        read_account_ = account;
        TakeServerData(body, precedence);
    } else {
        log.Error("Failed to load data from custom server: {}",
                  request->Succeeded() ? "the reply is not a saved game" : request->error);
    }
    CompleteSync();
    SaveGame();
}

void SaveToCloud::TakeServerData(const std::string& body, Precedence precedence) {
    auto& log = Get<Log>();
    log.Info("Handling data from custom server...");
    if (ProgressPayload::IsBlank(body)) return log.Info("Custom server is empty. Using current local data.");
    const bool is_longer = ProgressPayload::PlayTime(body) > Get<Progress>().timePlayedInSeconds;
    if (precedence == Precedence::Server || is_longer) Restore(body);
}

void SaveToCloud::Restore(const std::string& payload) {
    auto& progress = Get<Progress>();
    // Taken out first, because a payload need not have a balance to replace this one with.
    progress.Almazes = SaturatingSub(progress.Almazes, unsent_gems_);
    ProgressPayload::Apply(payload, progress, Get<Log>());
    progress.Almazes = SaturatingAdd(progress.Almazes, unsent_gems_);
    progress.StoreAll();
    Get<WeaponTables>().CalculateWeaponsDps();
}

void SaveToCloud::CompleteSync() {
    is_checked_ = true;
    OnCloudSyncComplete.Raise();
}

const std::string& SaveToCloud::Account() const { return Require<AuthManager>().CustomAuthGameID; }

}  // namespace holdout
