#include "desktop/storage/sqlite_storage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "desktop/storage/sqlite_statement.h"

namespace holdout {

class SqliteStorage::Database {
public:
    explicit Database(const std::string& path) {
        constexpr int kPatienceMilliseconds = 10;
        // SQLite gives its side files the mode of the main one.
        const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file >= 0) close(file);
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        handle_.reset(opened);
        CheckedSqlite(result);
        sqlite3_busy_timeout(opened, kPatienceMilliseconds);
    }

    PreferenceTable Read() {
        // Closing must not touch a file that turns out to be damaged.
        sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        CheckSoundness();
        Execute(
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        PreferenceTable table;
        SqliteStatement rows(handle_.get(), "SELECT key, value FROM preferences WHERE value IS NOT NULL");
        while (rows.Step()) table[rows.Text(0)] = rows.Any(1);
        sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return table;
    }

    void Change(const PreferenceTable& from, const PreferenceTable& to) {
        Execute("BEGIN IMMEDIATE");
        try {
            WriteDifference(from, to);
            Execute("COMMIT");
        } catch (const SqliteError&) {
            sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    void Execute(const char* sql) { CheckedSqlite(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

    void CheckSoundness() {
        SqliteStatement check(handle_.get(), "PRAGMA quick_check");
        if (!check.Step() || check.Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT);
    }

    void WriteDifference(const PreferenceTable& from, const PreferenceTable& to) {
        for (const auto& [key, value] : to) {
            const auto old = from.find(key);
            if (old != from.end() && old->second == value) continue;
            SqliteStatement(handle_.get(), "REPLACE INTO preferences VALUES (?, ?)").With(key).With(value).Step();
        }
        for (const auto& [key, value] : from) {
            if (!to.contains(key))
                SqliteStatement(handle_.get(), "DELETE FROM preferences WHERE key = ?").With(key).Step();
        }
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_{nullptr, sqlite3_close};
};

SqliteStorage::SqliteStorage(std::string path, const Log& log) : path_(std::move(path)), log_(log) {}

SqliteStorage::~SqliteStorage() = default;

PreferenceTable SqliteStorage::Load() {
    if (!TryToOpen() && was_damaged_ && SetAside()) TryToOpen();
    return stored_;
}

bool SqliteStorage::Store(const PreferenceTable& table) {
    if (!database_) return false;
    try {
        database_->Change(stored_, table);
        stored_ = table;
        is_failing_ = false;
    } catch (const SqliteError& error) {
        // The game saves every second; one line says it all until a save works again.
        if (!std::exchange(is_failing_, true)) log_.Error("Cannot save to {}: {}", path_, error.what());
    }
    return !is_failing_;
}

bool SqliteStorage::TryToOpen() {
    try {
        database_ = std::make_unique<Database>(path_);
        stored_ = database_->Read();
        return true;
    } catch (const SqliteError& error) {
        database_.reset();
        was_damaged_ = was_damaged_ || error.means_damage;
        if (!error.means_damage) log_.Error("Cannot open {}: {}. Nothing will be saved", path_, error.what());
        return false;
    }
}

bool SqliteStorage::SetAside() {
    std::error_code error;
    std::string aside = path_ + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged{}", path_, number);
    for (const char* side_file : {"-wal", "-shm"}) std::filesystem::rename(path_ + side_file, aside + side_file, error);
    std::filesystem::rename(path_, aside, error);
    if (error) {
        log_.Error("{} is damaged and cannot be moved: {}. Nothing will be saved", path_, error.message());
    } else {
        log_.Error("{} was damaged. It is kept as {}, and the game starts afresh", path_, aside);
    }
    return !error;
}

}  // namespace holdout
