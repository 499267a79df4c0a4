/*
 * Reads the platform's saved game, decides whether it replaces the local progress, and later
 * overwrites it with new saves. `Login` signs in and starts the check; `TakeCopy` then either
 * compares the copy with this device or, with an account in charge, only remembers its play time.
 * `Write` stays shut until the check is marked done, so an unread copy is not overwritten.
 * `is_processing_` keeps a read and a write from overlapping across their waits.
 */
#include "game/services/platform_save.h"

#include <fmt/chrono.h>

#include "engine/core/clock.h"
#include "engine/device/lifecycle.h"
#include "engine/device/store_services.h"
#include "engine/device/wall_clock.h"
#include "game/services/progress_payload.h"
#include "game/services/save_to_cloud.h"
#include "game/state/progress.h"
#include "game/state/windows.h"

namespace holdout {
namespace {

constexpr auto kSaveName = "game_save_data";
constexpr float kReadDeadlineSeconds = 20;
/// A device that has played less than this has nothing to lose.
constexpr float kNewPlayerSeconds = 10;

/// Waits for an answer, but not past the frame `deadline`.
template <class Value>
Until AnswerBefore(const Asked<Value>& asked, const Clock& clock, int64_t deadline) {
    // Holds a bare pointer to the answer and a reference to the clock, so the caller must keep its
    // `Asked` alive until the wait is over.
    return Until([reply = asked.get(), &clock, deadline] { return reply->done || clock.Frame() >= deadline; });
}

}  // namespace

Routine PlatformSave::Login() {
    const Asked<> sign_in = sync_.Get<GameServices>().SignIn();
    co_await Done(sign_in);
    is_authenticated_ = sign_in->Succeeded();
    if (is_authenticated_) {
        sync_.Get<Log>().Info("Platform (Google/iCloud) authentication successful.");
    } else {
        sync_.Get<Log>().Warning("Platform authentication failed.");
    }
    if (is_authenticated_ && !IsCheckDone()) {
        co_await CheckIfDue();
    } else {
        // A check that runs to its end calls `CompleteSync` itself; this branch does it when there
        // is nothing to check.
        sync_.CompleteSync();
    }
}

Routine PlatformSave::CheckIfDue() {
    // `backup_seconds_` is tested for being set, not for its value: a copy with 0 seconds has been
    // read as well.
    if (!is_authenticated_ || is_processing_ || IsCheckDone() || backup_seconds_) co_return;
    sync_.OnCloudSyncStarted.Raise();
    sync_.Get<Log>().Info("Loading progress from Google cloud...");
    is_processing_ = true;
    auto& services = sync_.Get<GameServices>();
    const Clock& clock = sync_.Get<Clock>();
    // One deadline covers both steps. If opening takes 15 seconds, reading has 5 left.
    const int64_t deadline = clock.Frame() + FramesIn(kReadDeadlineSeconds);
    const Asked<> open = services.Open(kSaveName);
    co_await AnswerBefore(open, clock, deadline);
    const Asked<std::string> read = open->Succeeded() ? services.Read(kSaveName) : nullptr;
    if (read) co_await AnswerBefore(read, clock, deadline);
    // Cleared before `SaveGame`, because a `Write` that starts while it is set is skipped.
    is_processing_ = false;
    TakeCopy(*open, read.get());
    sync_.CompleteSync();
    sync_.SaveGame();
}

void PlatformSave::TakeCopy(const Answered<NoValue>& open, const Answered<std::string>* read) {
    auto& log = sync_.Get<Log>();
    if (read != nullptr && read->Succeeded())
        log.Info("Cloud data loaded successfully. Length: {} bytes.", read->value.size());
    // The order of these tests matters. Past the first two the file is known to be open, which
    // means that a read was asked for and `read` is not null. A timeout or an error leaves the
    // check undone, so writing stays shut and a later call can try again.
    if (!open.done || (read != nullptr && !read->done)) {
        log.Warning("Cloud load timed out after 20 seconds.");
    } else if (!open.Succeeded()) {
        log.Warning("Error opening file for loading: {}", open.error);
    } else if (!read->Succeeded()) {
        log.Warning("Error reading data from cloud: {}", read->error);
    } else if (!sync_.Account().empty()) {
        log.Info("Already logged in via custom auth. Platform cloud will be used as a backup.");
        // A copy without a readable play time counts as 0 seconds, so it does not hold back the
        // next `Write`.
        backup_seconds_ = ProgressPayload::PlayTime(read->value).value_or(0);
    } else {
        RestoreIfBetter(read->value);
        SetCheckDone();
    }
}

void PlatformSave::RestoreIfBetter(const std::string& copy) {
    auto& log = sync_.Get<Log>();
    log.Info("Processing retrieved platform cloud data...");
    // The caller still marks the check done after this return, which opens the way for the first
    // write.
    if (ProgressPayload::IsBlank(copy)) return log.Info("Platform cloud is empty. Using current local data.");
    log.Info("Platform cloud data found. Comparing with local data...");
    if (const std::optional<std::string> fault = ProgressPayload::JsonFault(copy))
        log.Error("Failed to parse cloud data for comparison: {}. Using local data as fallback.", *fault);
    const float local = sync_.Get<Progress>().timePlayedInSeconds;
    const std::optional<float> cloud = ProgressPayload::PlayTime(copy);
    if (cloud) log.Info("Comparison: Local timePlayed = {}s, Cloud timePlayed = {}s", local, *cloud);
    // An empty optional compares as less than any number, so a copy without a play time falls
    // through to the later branches. With 300 seconds here, a copy of 500 is restored and one of
    // 300 is not.
    if (cloud > local) {
        log.Info("Cloud data is newer. Restoring from the cloud.");
        sync_.Restore(copy);
        sync_.Get<Windows>().Open(Other::ProgressRestoredWindow);
    } else if (cloud) {
        // Reached with a known play time that is not greater; the two branches below deal with an
        // unknown one. There a device with 4 seconds takes the copy, and one with 10 keeps its own
        // progress.
        log.Info("Local data is newer or equal. Keeping local progress.");
    } else if (local < kNewPlayerSeconds) {
        log.Warning("Cloud data does not contain 'timePlayedInSeconds'. Applying it as is for a new player.");
        sync_.Restore(copy);
    } else {
        log.Warning("Cloud data is missing 'timePlayedInSeconds'. Ignoring it to protect existing local progress.");
    }
}

// The payload is taken by value because the routine uses it after a wait, when the caller's string
// may be gone.
Routine PlatformSave::Write(std::string payload) {
    const float played = sync_.Get<Progress>().timePlayedInSeconds;
    // Comes before the guard so that the save which catches up is itself written. With 600 seconds
    // in the backup, a save at 599 is skipped, while one at 600 marks the check done and goes on.
    if (backup_seconds_ && played >= *backup_seconds_) SetCheckDone();
    if (!is_authenticated_ || is_processing_ || !IsCheckDone()) co_return;
    auto& log = sync_.Get<Log>();
    log.Info("Saving data to platform cloud (Google/iCloud)...");
    const std::string description = fmt::format("Game Save {:%x %R}", fmt::localtime(sync_.Get<WallClock>().Now()));

    // Held by the routine until it ends, so each way out releases it, including the early return
    // below.
    const std::shared_ptr<void> exit_delay = sync_.Get<Lifecycle>().DelayExit();
    auto& services = sync_.Get<GameServices>();
    is_processing_ = true;
    const Asked<> open = services.Open(kSaveName);
    co_await Done(open);
    if (!open->Succeeded()) {
        // Has to be cleared on this way out too, or later reads and writes would be refused for
        // the rest of the run.
        is_processing_ = false;
        co_return log.Warning("Error opening file for saving: {}", open->error);
    }
    const Asked<> write = services.Write(kSaveName, {std::move(payload), description, played});
    co_await Done(write);
    is_processing_ = false;
    if (write->Succeeded()) {
        log.Info("Successfully saved to cloud.");
    } else {
        log.Warning("Error saving to cloud: {}", write->error);
    }
}

bool PlatformSave::IsCheckDone() const { return sync_.Get<Progress>().HasCloudDataBeenChecked; }

void PlatformSave::SetCheckDone() const {
    auto& progress = sync_.Get<Progress>();
    progress.HasCloudDataBeenChecked = true;
    progress.Store(&Progress::HasCloudDataBeenChecked);
}

}  // namespace holdout
