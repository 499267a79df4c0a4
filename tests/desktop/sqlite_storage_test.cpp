/*
 * Checks that saves outlive damaged files, missing permissions, a full disk and a killed process.
 * SqliteStorage loads and stores a whole PreferenceTable, and CanSave and WasDamaged tell how it
 * stands with its file. A typical test spoils the file or its surroundings, uses one storage, and
 * then opens a fresh one to see what is on disk. Where a test calls Store itself, it calls Load
 * first. Cases that need permissions enforced, or a process to die, run in a forked child.
 */
#include "desktop/storage/sqlite_storage.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>

#include "tests/support/process.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SqliteStorageTest : public testing::Test {
protected:
    // Opens a new storage on each call, so the answer comes from the file and not from memory.
    PreferenceTable Stored() { return SqliteStorage(path, log).Load(); }

    void Store(const PreferenceTable& table) {
        SqliteStorage storage(path, log);
        storage.Load();
        ASSERT_TRUE(storage.Store(table));
    }

    TemporaryFolder folder;
    std::string path = folder.PathOf("saves.db");
    std::vector<std::string> logged;
    Log log{[this](LogLevel /*level*/, std::string_view line) { logged.emplace_back(line); }};
};

/// Runs SQL on a file, as another program might have.
void ExecuteIn(const std::string& path, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

/// What `run` answers in a child process that may not write what the permissions of files forbid.
std::string AnsweredWithoutPrivileges(const std::function<std::string()>& run) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return "no pipe";
    // The rights are dropped in a child so that the test process keeps its own. The child works on
    // a copy of the fixture, so whatever it logs is lost to the parent unless it is part of the
    // answer.
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const std::string answer = DropPrivileges() ? run() : "cannot drop privileges";
        const bool written = write(ends[1], answer.data(), answer.size()) == std::ssize(answer);
        // Leaves without running the exit handlers and destructors copied from the test process,
        // which would otherwise run twice.
        _exit(written ? 0 : 1);
    }
    // The parent must close its own writing end, or the read below would never see the end of the
    // answer.
    close(ends[1]);
    std::string answer;
    std::array<char, 256> bytes{};
    for (ssize_t count = 0; (count = read(ends[0], bytes.data(), bytes.size())) > 0;)
        answer.append(bytes.data(), count);
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return answer;
}

/// A save of many pages, every key of which shows its number.
PreferenceTable NumberedSave(int number) {
    // Twenty values of 1500 characters and more make over 30,000 bytes. A mixture of two saves
    // would equal neither of them.
    PreferenceTable table{{"Number", number}};
    for (int key = 0; key < 20; ++key) table[std::to_string(key)] = std::string(1500, 'x') + std::to_string(number);
    return table;
}

TEST_F(SqliteStorageTest, KeepsEachValueWithItsTypeInFilesOfTheOwnerAlone) {
    // Pairs that are easily confused: keys that differ in case alone, a float without a fraction,
    // digits that are text, and an empty text. The last value is 4 bytes long, two for the letter,
    // then a zero and a byte that is not valid UTF-8; the explicit length keeps the zero from
    // ending it.
    const PreferenceTable table{{"int", -7},
                                {"Int", 2'147'483'647},
                                {"whole float", 3.0f},
                                {"float", 0.1f},
                                {"digits", "007"},
                                {"empty", ""},
                                {"'; --", std::string("я\0\xff", 4)}};
    // The second Store must change the type of one key and remove the other, since a save replaces
    // the whole table.
    Store({{"int", "was a text"}, {"gone", 1}});
    Store(table);
    SqliteStorage storage(path, log);
    EXPECT_EQ(storage.Load(), table);
    // The storage is still open here, so side files that SQLite keeps beside the database are
    // checked as well.
    for (const auto& file : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
    EXPECT_THAT(logged, ElementsAre());
}

TEST_F(SqliteStorageTest, EveryDamagedFileIsKeptAndSavingGoesOn) {
    Store(NumberedSave(1));
    const std::string whole = folder.Read("saves.db");
    // No database at all, a file cut in half, and one whose bytes 4096 to 8191 are overwritten
    // while its header stays whole. The numbered names show that an earlier damaged file is not
    // replaced by a later one.
    const std::pair<std::string, std::string> cases[] = {
        {"saves.db.damaged", std::string(5000, '?')},
        {"saves.db.damaged2", whole.substr(0, whole.size() / 2)},
        {"saves.db.damaged3", std::string(whole).replace(4096, 4096, 4096, '?')},
    };
    for (const auto& [kept_as, bytes] : cases) {
        folder.Write("saves.db", bytes);
        {
            SqliteStorage storage(path, log);
            EXPECT_TRUE(storage.Load().empty() && storage.WasDamaged()) << kept_as;
            EXPECT_TRUE(storage.Store({{"New", 1}}));
        }
        // Read after the block has closed the storage; the bytes set aside must be exactly those
        // that were found.
        EXPECT_TRUE(folder.Read(kept_as) == bytes) << kept_as;
        EXPECT_THAT(logged, testing::Contains(HasSubstr(kept_as)));
        EXPECT_EQ(Stored().size(), 1U);
    }
}

TEST_F(SqliteStorageTest, WhatIsNoStoreIsSetAsideAndSavingGoesOn) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a folder", [&] { fs::create_directory(path); }},
        {"a link to nothing", [&] { fs::create_symlink(folder.PathOf("elsewhere.db"), path); }},
        {"a table of other columns", [&] { ExecuteIn(path, "CREATE TABLE preferences (name TEXT, amount INT)"); }},
        {"a table of one more column",
         [&] { ExecuteIn(path, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value, since)"); }},
    };
    for (const auto& [what, put_in_place] : cases) {
        // Clears the leftovers of the case before, so that the plain name .damaged is free again.
        fs::remove_all(path);
        fs::remove_all(path + ".damaged");
        put_in_place();
        // symlink_status looks at the link itself. Following it would report the link to nothing
        // as not found.
        const fs::file_type kind = fs::symlink_status(path).type();
        {
            SqliteStorage storage(path, log);
            EXPECT_TRUE(storage.Load().empty() && storage.WasDamaged()) << what;
            EXPECT_TRUE(storage.CanSave() && storage.Store({{"New", 1}})) << what;
        }
        EXPECT_EQ(fs::symlink_status(path + ".damaged").type(), kind) << what;
        EXPECT_THAT(logged, testing::Contains(HasSubstr("kept as " + path + ".damaged"))) << what;
        // A second opening finds an ordinary store, so the damage is reported once and not at
        // every start.
        SqliteStorage storage(path, log);
        EXPECT_EQ(storage.Load(), (PreferenceTable{{"New", 1}})) << what;
        EXPECT_FALSE(storage.WasDamaged()) << what;
    }
}

TEST_F(SqliteStorageTest, AStoreThatCannotBeWrittenIsReadAndNothingIsSaved) {
    const PreferenceTable table = NumberedSave(3);
    const auto read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // Without the right to write, files in the folder can be found and opened, but none can be
    // created, renamed or removed.
    const auto searchable = read_only | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const auto stored_read_only = [&] {
        Store(table);
        fs::permissions(path, read_only);
    };
    // Lives outside the cases, because its connection has to stay open while the child reads the
    // store.
    std::optional<SqliteStorage> still_open;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"in a folder that cannot be written",
         [&] {
             stored_read_only();
             fs::permissions(folder.Path(), searchable);
         }},
        {"with the side files of a game that has it open",
         [&] {
             // The newest save is in the side files alone.
             still_open.emplace(path, log).Load();
             ASSERT_TRUE(still_open->Store(table));
             for (const char* file : {"", "-wal", "-shm"}) fs::permissions(path + file, read_only);
             fs::permissions(folder.Path(), searchable);
         }},
        {"a file that cannot be written in a folder that can", stored_read_only},
    };
    for (const auto& [what, make_unwritable] : cases) {
        // An older save goes in first. A reader that missed the side files would find number 2
        // instead of 3.
        Store(NumberedSave(2));
        make_unwritable();
        const std::string bytes = folder.Read("saves.db");
        const std::string answer = AnsweredWithoutPrivileges([&] {
            SqliteStorage storage(path, log);
            // A statement of its own, because the order in which the arguments below are evaluated
            // is not fixed and Load has to come first.
            const bool is_read = storage.Load() == table;
            return fmt::format("read {}, can save {}, saved {}, damaged {}, logged \"{}\"", is_read, storage.CanSave(),
                               storage.Store({{"Gems", 1}}), storage.WasDamaged(), fmt::join(logged, "; "));
        });
        EXPECT_THAT(answer, testing::StartsWith("read true, can save false, saved false, damaged false")) << what;
        EXPECT_THAT(answer, HasSubstr("It is read, but nothing will be saved")) << what;
        EXPECT_TRUE(folder.Read("saves.db") == bytes) << what;
        // The permissions are given back so that the next case can store again and the folder can
        // be removed at the end.
        fs::permissions(folder.Path(), fs::perms::owner_all);
        for (const auto& file : fs::directory_iterator(folder.Path())) {
            EXPECT_EQ(file.path().filename().string().find("damaged"), std::string::npos) << what;
            fs::permissions(file.path(), fs::perms::owner_read | fs::perms::owner_write);
        }
        // Closed only after the permissions are back, since closing the last connection may write
        // the side files into the database and remove them.
        still_open.reset();
    }
}

TEST_F(SqliteStorageTest, AStoreThatCouldNotBeReadIsNotWrittenOverOnceItCanBe) {
    Store(NumberedSave(4));
    fs::permissions(path, fs::perms::none);
    const std::string answer = AnsweredWithoutPrivileges([&] {
        SqliteStorage storage(path, log);
        storage.Load();
        // The file becomes readable after the failed Load. Store must still refuse, because it
        // would replace a save that this storage has never seen.
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        return fmt::format("saved {}", storage.Store({{"Gems", 1}}));
    });
    EXPECT_EQ(answer, "saved false");
    EXPECT_EQ(Stored(), NumberedSave(4));
}

TEST_F(SqliteStorageTest, AFullDiskIsLoggedOnceAndTheSaveIsMadeWhenThereIsRoom) {
    Store({{"Gems", 1}});
    SqliteStorage storage(path, log);
    Preferences preferences(storage);
    preferences.SetInt("Gems", 2);
    preferences.SetString("Farm", std::string(200'000, 'x'));

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // A limit of 50,000 bytes on file size stands in for the full disk, and the text of 200,000
    // cannot fit. Only the soft limit is lowered, so the process may raise it again.
    const rlimit full{50'000, roomy.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the storage can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    preferences.Save();
    preferences.Save();
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_THAT(logged, ElementsAre(HasSubstr("Cannot save")));
    EXPECT_FALSE(storage.CanSave());
    // The failed saves have left the earlier one whole.
    EXPECT_EQ(Stored(), (PreferenceTable{{"Gems", 1}}));
    // Nothing is set again before this call: the preferences still hold the unsaved values, and a
    // successful save makes CanSave true once more.
    preferences.Save();
    EXPECT_TRUE(storage.CanSave());
    EXPECT_EQ(Stored().at("Gems"), PreferenceValue(2));
}

TEST_F(SqliteStorageTest, APlaceThatCannotBeWrittenIsLoggedOnce) {
    SqliteStorage storage(folder.PathOf("missing/saves.db"), log);
    EXPECT_TRUE(storage.Load().empty());
    // The folder is missing, which is not damage. Load has already logged the problem, so this
    // failed Store adds no second line.
    EXPECT_FALSE(storage.Store({{"Gems", 1}}) || storage.WasDamaged() || storage.CanSave());
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Nothing will be saved")));
}

TEST_F(SqliteStorageTest, AProcessKilledWhileSavingLeavesAWholeSave) {
    // Shared memory lets the parent see the child's count, and the count outlives the killed
    // child. An ordinary variable would be copied by fork.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& finished = *new (shared) std::atomic<int>(0);
    for (int round = 0; round < 25; ++round) {
        // Counting goes on from the round before, so the kill comes only after three more saves
        // have been finished in this one.
        const int enough = finished + 3;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SqliteStorage storage(path, log);
            storage.Load();
            while (storage.Store(NumberedSave(finished + 1))) ++finished;
            _exit(1);
        }
        const bool was_saving = Eventually([&] { return finished >= enough; });
        // Killed before the result is asserted, so that a failed round does not leave the child
        // saving forever.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(was_saving);
        const PreferenceTable stored = Stored();
        // The count rises only after Store returns, so the kill can fall between a finished save
        // and its count. With finished at 7, save 7 or save 8 may be on disk, but nothing in
        // between.
        ASSERT_TRUE(stored == NumberedSave(finished) || stored == NumberedSave(finished + 1)) << "round " << round;
    }
    // Opening the store after a kill is ordinary recovery and must not log anything.
    EXPECT_THAT(logged, ElementsAre());
}

}  // namespace
}  // namespace holdout
