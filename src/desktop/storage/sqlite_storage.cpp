#include "desktop/storage/sqlite_storage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "desktop/storage/sqlite_statement.h"

namespace holdout {

namespace {

namespace fs = std::filesystem;

/// Whether something other than a file, such as a folder or a link to nothing, has the store's place.
bool IsInTheWay(const std::string& path) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) return false;
    const fs::file_status target = fs::status(path, error);
    return target.type() == fs::file_type::not_found || (!error && !fs::is_regular_file(target));
}

/// The path as SQLite reads it with options after it.
std::string Uri(const std::string& path, const char* options) {
    std::string uri = "file:";
    for (const char c : path) {
        if (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/-._~", c)) {
            uri += c;
        } else {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return uri + options;
}

/// The log of the newest saves, and the index that those who have the store open share of it.
std::vector<std::string> SideFilesOf(const std::string& path) { return {path + "-wal", path + "-shm"}; }

/// SQLite gives its side files the mode of the main file, so a run that could only read a file that could not be
/// written may have left one that cannot be written either. Ours are mended; one of somebody else's is the cause.
void MakeSideFilesWritable(const std::string& path) {
    for (const std::string& side_file : SideFilesOf(path)) {
        if (access(side_file.c_str(), F_OK) != 0 || access(side_file.c_str(), W_OK) == 0) continue;
        if (chmod(side_file.c_str(), S_IRUSR | S_IWUSR) != 0)
            throw SqliteError(fmt::format("{} cannot be written", side_file).c_str(), false);
    }
}

}  // namespace

class SqliteStorage::Database {
public:
    Database(const std::string& path, Access access) {
        constexpr int kPatienceMilliseconds = 10;
        if (IsInTheWay(path)) throw SqliteError("it is no file", true);
        sqlite3* opened = nullptr;
        int result = SQLITE_OK;
        if (access == Access::Write) {
            // SQLite gives its side files the mode of the main one.
            const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
            if (file >= 0) close(file);
            MakeSideFilesWritable(path);
            result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        } else {
            for (const std::string& side_file : SideFilesOf(path)) {
                if (::access(side_file.c_str(), F_OK) != 0) made_side_files_.paths.push_back(side_file);
            }
            // Read-only, a store needs the side files that hold its newest saves. Where there are none and
            // none can be made, it is read as a file that nobody changes.
            const char* options = access == Access::Read ? "?mode=ro" : "?mode=ro&immutable=1";
            result =
                sqlite3_open_v2(Uri(path, options).c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        }
        handle_.reset(opened);
        CheckedSqlite(result);
        if (access == Access::Write && sqlite3_db_readonly(opened, "main") == 1) throw SqliteError(SQLITE_READONLY);
        sqlite3_busy_timeout(opened, kPatienceMilliseconds);
    }

    PreferenceTable Read(Access access) {
        // Closing must not touch a file that turns out to be damaged.
        sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        CheckSoundness();
        const bool has_table = HasOwnTable();
        if (access == Access::Write) {
            Execute(
                "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        }
        PreferenceTable table;
        if (has_table) {
            SqliteStatement rows(handle_.get(), "SELECT key, value FROM preferences WHERE value IS NOT NULL");
            while (rows.Step()) table[rows.Text(0)] = rows.Any(1);
        }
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

    /// Whether the file has its table yet. A table of another shape is no store, though the file is sound.
    bool HasOwnTable() {
        using Column = std::pair<std::string, int>;
        const std::vector<Column> own{{"key", 1}, {"value", 0}};
        std::vector<Column> columns;
        SqliteStatement info(handle_.get(), "SELECT name, pk FROM pragma_table_info('preferences') ORDER BY cid");
        while (info.Step()) columns.emplace_back(info.Text(0), info.Int(1));
        if (!columns.empty() && columns != own) throw SqliteError("its table has other columns", true);
        return !columns.empty();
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

    /// What reading alone made has the mode of the main file, which could not be written. It is taken away once the
    /// store is closed, so that it cannot stand in the way of a later run that writes; a side file that can be
    /// written is some other game's.
    struct Leftovers {
        std::vector<std::string> paths;

        ~Leftovers() {
            for (const std::string& path : paths) {
                if (access(path.c_str(), W_OK) != 0) unlink(path.c_str());
            }
        }
    };

    Leftovers made_side_files_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_{nullptr, sqlite3_close};
};

SqliteStorage::SqliteStorage(std::string path, const Log& log) : path_(std::move(path)), log_(log) {}

SqliteStorage::~SqliteStorage() = default;

PreferenceTable SqliteStorage::Load() {
    std::error_code error;
    const bool was_there = fs::exists(fs::symlink_status(path_, error));
    Outcome outcome = TryToOpen(Access::Write);
    if (outcome == Outcome::Failed) outcome = ReadWithoutWriting();
    if (outcome == Outcome::Damaged) {
        was_damaged_ = true;
        if (SetAside()) outcome = TryToOpen(Access::Write);
    }
    if (outcome == Outcome::Failed) log_.Error("Cannot open {}: {}. Nothing will be saved", path_, trouble_);
    // What was read, or the nothing that was there, may be written over once the disk or the permissions allow.
    may_reopen_ = !database_ && (outcome == Outcome::Opened || (outcome == Outcome::Failed && !was_there));
    return stored_;
}

/// A store that could not be opened for writing is tried again at each save, since space on the disk may have been
/// made, or a file made writable, since.
bool SqliteStorage::Store(const PreferenceTable& table) {
    if (!database_ && !(may_reopen_ && TryToOpen(Access::Write) == Outcome::Opened)) return false;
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

SqliteStorage::Outcome SqliteStorage::TryToOpen(Access access) {
    try {
        database_ = std::make_unique<Database>(path_, access);
        stored_ = database_->Read(access);
        return Outcome::Opened;
    } catch (const SqliteError& error) {
        database_.reset();
        trouble_ = error.what();
        return error.means_damage ? Outcome::Damaged : Outcome::Failed;
    }
}

SqliteStorage::Outcome SqliteStorage::ReadWithoutWriting() {
    const std::string why = trouble_;
    Outcome outcome = TryToOpen(Access::Read);
    if (outcome == Outcome::Failed) outcome = TryToOpen(Access::ReadUnchanging);
    database_.reset();
    if (outcome == Outcome::Opened)
        log_.Error("Cannot write to {}: {}. It is read, but nothing will be saved", path_, why);
    if (outcome == Outcome::Failed) trouble_ = why;
    return outcome;
}

bool SqliteStorage::SetAside() {
    std::error_code error;
    std::string aside = path_ + ".damaged";
    for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number)
        aside = fmt::format("{}.damaged{}", path_, number);
    for (const char* side_file : {"-wal", "-shm"}) fs::rename(path_ + side_file, aside + side_file, error);
    fs::rename(path_, aside, error);
    if (error) {
        log_.Error("{} is damaged and cannot be moved: {}. Nothing will be saved", path_, error.message());
    } else {
        log_.Error("{} was damaged ({}). It is kept as {}, and the game starts afresh", path_, trouble_, aside);
    }
    return !error;
}

}  // namespace holdout
