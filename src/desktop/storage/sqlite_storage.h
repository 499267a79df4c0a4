#pragma once

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/device/preferences.h"

namespace holdout {

/// Preferences in an SQLite file that only its owner can read. A save is one transaction, so it
/// survives the end of the process at any moment, and it does not wait for the disk.
class SqliteStorage final : public PreferenceStorage {
public:
    SqliteStorage(std::string path, const Log& log);
    ~SqliteStorage() override;

    /// A damaged file is set aside and a new one begun. A sound one that cannot be read is left alone,
    /// and then nothing is stored, so that the defaults never overwrite it.
    PreferenceTable Load() override;
    bool Store(const PreferenceTable& table) override;
    bool WasDamaged() const override { return was_damaged_; }

private:
    class Database;

    bool TryToOpen();
    bool SetAside();

    std::string path_;
    const Log& log_;
    std::unique_ptr<Database> database_;
    PreferenceTable stored_;
    bool was_damaged_ = false;
    bool is_failing_ = false;
};

}  // namespace holdout
