#pragma once

#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/device/request.h"

namespace holdout {

class SaveToCloud;

/// The copy of the progress in the platform's saved game. It is read once for each installation,
/// restores a device that has played less, and from then on is only written.
class PlatformSave {
public:
    explicit PlatformSave(SaveToCloud& sync) : sync_(sync) {}

    bool IsAuthenticated() const { return is_authenticated_; }

    Routine Login();
    /// Reads the copy, unless that has been done.
    Routine CheckIfDue();
    /// Skipped while another operation runs, and while the copy may hold more than this device.
    Routine Write(std::string payload);

private:
    /// What a read of the copy brought: `read` is null when the copy could not be opened.
    void TakeCopy(const Answered<NoValue>& open, const Answered<std::string>* read);
    void RestoreIfBetter(const std::string& copy);
    bool IsCheckDone() const;
    void SetCheckDone() const;

    SaveToCloud& sync_;
    bool is_authenticated_ = false;
    bool is_processing_ = false;
    /// The play time of a copy that was read but, with an account in charge, not applied.
    std::optional<float> backup_seconds_;
};

}  // namespace holdout
