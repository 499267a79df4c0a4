#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>

#include "desktop/storage/sqlite_storage.h"
#include "tests/support/process.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr auto kUnsaved = "Your progress cannot be saved";
constexpr auto kSavedAgain = "Your progress is saved again";

/// The game as a program of its own, on a real folder, with no more rights than a player has.
class StoreOnDisk : public testing::Test {
protected:
    std::unique_ptr<Process> Start(std::vector<std::string> command = {}) {
        command.insert(command.end(), {BuiltProgram("holdout-playtest"), "--data-dir", folder.Path(), "--set",
                                       "web_url=http://127.0.0.1:1/"});
        auto game = std::make_unique<Process>(
            command,
            std::vector<std::string>{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "LC_ALL=C"},
            Process::Privileges::Dropped);
        game->Ask("wait 1");
        return game;
    }

    /// What the screen shows at the end of a run.
    std::string Run() {
        const auto game = Start();
        std::string shown = game->Ask("ui");
        EXPECT_EQ(game->Finish(), 0) << game->Errors();
        return shown;
    }

    /// How many runs have saved what they counted.
    int SavedRuns() {
        const Log log{[](LogLevel, std::string_view) {}};
        const PreferenceTable stored = SqliteStorage(store, log).Load();
        const auto count = stored.find("RunCounts");
        return count != stored.end() ? std::get<int>(count->second) : 0;
    }

    TemporaryFolder folder;
    std::string store = folder.PathOf("preferences.db");
};

TEST_F(StoreOnDisk, ARunThatCouldNotWriteItsStoreLeavesNothingThatStopsTheNextFromSaving) {
    Run();
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_THAT(Run(), HasSubstr(kUnsaved));
    for (const auto& file : fs::directory_iterator(folder.Path())) {
        const fs::perms owner = file.status().permissions() & fs::perms::owner_all;
        if (file.path() != store) {
            EXPECT_NE(owner & fs::perms::owner_write, fs::perms::none) << file.path();
        }
    }
    fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(Run(), Not(HasSubstr(kUnsaved)));
    EXPECT_EQ(SavedRuns(), 2);
}

TEST_F(StoreOnDisk, AFullDiskAtTheStartStopsSavingOnlyUntilThereIsRoom) {
    // Room for the small files of an installation, not for a page of the store.
    constexpr auto kFullDisk = "--fsize=2000:unlimited";
    Run();
    // A file that would grow past its limit sends its writer a signal; a full disk only fails the write.
    const auto usual_on_large_file = std::signal(SIGXFSZ, SIG_IGN);
    const auto game = Start({"prlimit", kFullDisk});
    EXPECT_THAT(game->Ask("ui"), HasSubstr(kUnsaved));
    const rlimit roomy{RLIM_INFINITY, RLIM_INFINITY};
    ASSERT_EQ(prlimit(game->Id(), RLIMIT_FSIZE, &roomy, nullptr), 0);
    // Anything that the player changes is saved at once.
    game->Ask("tap DeclineButton");
    game->Ask("wait 1");
    EXPECT_THAT(game->Ask("ui"), HasSubstr(kSavedAgain));
    EXPECT_EQ(game->Finish(), 0) << game->Errors();
    std::signal(SIGXFSZ, usual_on_large_file);
    EXPECT_EQ(SavedRuns(), 2);
}

}  // namespace
}  // namespace holdout
