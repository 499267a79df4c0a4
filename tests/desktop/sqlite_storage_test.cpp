#include "desktop/storage/sqlite_storage.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>

#include "tests/support/process.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SqliteStorageTest : public testing::Test {
protected:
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

/// A save of many pages, every key of which shows its number.
PreferenceTable NumberedSave(int number) {
    PreferenceTable table{{"Number", number}};
    for (int key = 0; key < 20; ++key) table[std::to_string(key)] = std::string(1500, 'x') + std::to_string(number);
    return table;
}

TEST_F(SqliteStorageTest, KeepsEachValueWithItsTypeInFilesOfTheOwnerAlone) {
    const PreferenceTable table{{"int", -7},
                                {"Int", 2'147'483'647},
                                {"whole float", 3.0f},
                                {"float", 0.1f},
                                {"digits", "007"},
                                {"empty", ""},
                                {"'; --", std::string("я\0\xff", 4)}};
    Store({{"int", "was a text"}, {"gone", 1}});
    Store(table);
    SqliteStorage storage(path, log);
    EXPECT_EQ(storage.Load(), table);
    for (const auto& file : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
    EXPECT_THAT(logged, ElementsAre());
}

TEST_F(SqliteStorageTest, EveryDamagedFileIsKeptAndSavingGoesOn) {
    Store(NumberedSave(1));
    const std::string whole = folder.Read("saves.db");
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
        EXPECT_TRUE(folder.Read(kept_as) == bytes) << kept_as;
        EXPECT_THAT(logged, testing::Contains(HasSubstr(kept_as)));
        EXPECT_EQ(Stored().size(), 1U);
    }
}

TEST_F(SqliteStorageTest, AFullDiskIsLoggedOnceAndTheSaveIsMadeWhenThereIsRoom) {
    Store({{"Gems", 1}});
    SqliteStorage storage(path, log);
    Preferences preferences(storage);
    preferences.SetInt("Gems", 2);
    preferences.SetString("Farm", std::string(200'000, 'x'));

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{50'000, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    preferences.Save();
    preferences.Save();
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_THAT(logged, ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(Stored(), (PreferenceTable{{"Gems", 1}}));
    preferences.Save();
    EXPECT_EQ(Stored().at("Gems"), PreferenceValue(2));
}

TEST_F(SqliteStorageTest, APlaceThatCannotBeWrittenIsLoggedOnce) {
    SqliteStorage storage(folder.PathOf("missing/saves.db"), log);
    EXPECT_TRUE(storage.Load().empty());
    EXPECT_FALSE(storage.Store({{"Gems", 1}}) || storage.WasDamaged());
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Nothing will be saved")));
}

TEST_F(SqliteStorageTest, AProcessKilledWhileSavingLeavesAWholeSave) {
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& finished = *new (shared) std::atomic<int>(0);
    for (int round = 0; round < 25; ++round) {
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
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(was_saving);
        const PreferenceTable stored = Stored();
        ASSERT_TRUE(stored == NumberedSave(finished) || stored == NumberedSave(finished + 1)) << "round " << round;
    }
    EXPECT_THAT(logged, ElementsAre());
}

}  // namespace
}  // namespace holdout
