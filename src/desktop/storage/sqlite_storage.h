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

    /// What is in the way of a store, be it a damaged file, a folder, a dangling link or a table of
    /// another shape, is set aside and a new store begun. A store that cannot be written is read, and
    /// then nothing is stored until it can be; one that cannot even be read is left alone, so that the
    /// defaults never overwrite it.
    PreferenceTable Load() override;
    bool Store(const PreferenceTable& table) override;
    bool WasDamaged() const override { return was_damaged_; }
    bool CanSave() const override { return database_ && !is_failing_; }

private:
    class Database;
    enum class Access { Write, Read, ReadUnchanging };
    enum class Outcome { Opened, Damaged, Failed };

    Outcome TryToOpen(Access access);
    Outcome ReadWithoutWriting();
    bool SetAside();

    std::string path_;
    const Log& log_;
    std::unique_ptr<Database> database_;
    PreferenceTable stored_;
    /// Why the store could not be opened for saving.
    std::string trouble_;
    bool was_damaged_ = false;
    bool is_failing_ = false;
    bool may_reopen_ = false;
};

}  // namespace holdout
