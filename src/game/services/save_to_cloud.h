#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "game/services/platform_save.h"

namespace holdout {

/// Whose progress stands when the server has some.
enum class Precedence { Server, LongerPlayed };

/// Keeps the player's progress on the web server and in the platform's saved game. Neither is
/// written before it has been read, so a server that is down or confused costs nobody anything.
class SaveToCloud final : public Component {
public:
    Event<> OnCloudSyncStarted;
    Event<> OnCloudSyncComplete;

    static void Describe(Description<SaveToCloud>& d);

    void SaveGame();
    /// Reads the progress of the current account, and saves whichever stands.
    Routine LoadFromServer(Precedence precedence);
    /// These gems were paid at this start, so no saved copy has them yet. A restore leaves them on top.
    void KeepThroughRestore(int gems) { unsent_gems_ = gems; }

private:
    friend class PlatformSave;

    struct Upload {
        std::string account;
        std::string payload;
    };

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void PeriodicSaver();
    void TakeServerData(const std::string& body, Precedence precedence);
    void Restore(const std::string& payload);
    void CompleteSync();
    Routine SendUploads();
    const std::string& Account() const;

    PlatformSave platform_{*this};
    /// The first sync of this run has ended, well or badly.
    bool is_checked_ = false;
    /// The account whose progress has been read in this run.
    std::string read_account_;
    /// A save was asked for while there was nowhere to save to.
    bool is_save_pending_ = false;
    int reads_under_way_ = 0;
    int unsent_gems_ = 0;
    /// Saves go one at a time, so that none overtakes a newer one; only the newest waits.
    std::optional<Upload> next_upload_;
    TaskId uploading_ = TaskId::None;
};

}  // namespace holdout
