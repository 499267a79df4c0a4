/*
 * Starts the built programs as separate processes and judges them from outside, by their exit
 * codes, output and error lines. Every process that a test starts gets the same data folder, so a
 * later run finds what an earlier one saved. The playtest program is driven by commands, and
 * damaged or read-only saves are prepared in the folder before it starts.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "tests/support/process.h"

namespace holdout {
namespace {

using testing::HasSubstr;

class ProgramsTest : public testing::Test {
protected:
    Process Start(const std::string& program, std::vector<std::string> words = {},
                  Process::Privileges privileges = Process::Privileges::Kept) {
        words.insert(words.begin(), {BuiltProgram(program), "--data-dir", folder.Path()});
        return Process(words, {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "LC_ALL=C"},
                       privileges);
    }

    // Google Test makes a new fixture for each test, so saves pass between the runs of one test
    // but not between tests.
    TemporaryFolder folder;
};

TEST_F(ProgramsTest, BothAnswerHelpAndMeetABadOptionWithOneLine) {
    for (const std::string program : {"holdout", "holdout-playtest"}) {
        Process help = Start(program, {"--help"});
        EXPECT_EQ(help.Finish(), 0);
        EXPECT_THAT(help.Output(), HasSubstr("--data-dir"));
        for (const std::string option : {"--frobnicate", "--set=colour=red", "--size=12", "--size=0x0", "--seed=x"}) {
            Process refused = Start(program, {option});
            EXPECT_THAT(refused.Finish(), testing::AnyOf(1, 2)) << option;
            // MatchesRegex must match the whole text, so a second line or a missing program name
            // fails.
            EXPECT_THAT(refused.Errors(), testing::MatchesRegex(program + ": [^\n]+\n")) << option;
        }
    }
}

TEST_F(ProgramsTest, WithoutADisplayTheGameSaysSo) {
    Process game = Start("holdout");
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_THAT(game.Errors(), testing::MatchesRegex("holdout: there is no display[^\n]+\n"));
}

TEST_F(ProgramsTest, ThePlaytestKeepsItsSavesAndItsExitCodeTellsOfFailedCommands) {
    Process first = Start("holdout-playtest");
    EXPECT_EQ(first.Ask("\npref RunCounts"), R"({"ok":true,"value":1})");
    EXPECT_EQ(first.Finish(), 0) << first.Errors();

    Process second = Start("holdout-playtest");
    EXPECT_THAT(second.Ask("dance"), HasSubstr(R"("ok":false)"));
    // The count went from 1 to 2, so the first run's save was read back. This command works, yet
    // the exit code below is still 1 because of the earlier failure.
    EXPECT_EQ(second.Ask("pref RunCounts"), R"({"ok":true,"value":2})");
    EXPECT_EQ(second.Finish(), 1);
}

TEST_F(ProgramsTest, ASignalEndsThePlaytestInTheMiddleOfALongCommand) {
    for (int signal : {SIGINT, SIGTERM}) {
        Process playtest = Start("holdout-playtest");
        // The answer to scene shows that the program is up and reading commands, so the signal
        // finds it with the long wait still ahead.
        playtest.Ask("scene\nwait 100000");
        playtest.Signal(signal);
        EXPECT_EQ(playtest.Finish(), 0) << playtest.Errors();
    }
}

TEST_F(ProgramsTest, ThePlayerIsToldOfDamagedSaves) {
    // A SQLite file begins with a fixed header, which a page of question marks lacks.
    folder.Write("preferences.db", std::string(4096, '?'));
    Process playtest = Start("holdout-playtest");
    EXPECT_THAT(playtest.Ask("ui"), HasSubstr("was damaged"));
}

TEST_F(ProgramsTest, SavesThatCannotBeWrittenAreLoadedAndThePlayerIsTold) {
    namespace fs = std::filesystem;
    // Two ordinary runs leave a count of 2, so the 3 further down proves that the read-only saves
    // were loaded and not replaced by fresh ones.
    for (const std::string runs : {"1", "2"}) {
        Process playtest = Start("holdout-playtest");
        EXPECT_EQ(playtest.Ask("\npref RunCounts"), R"({"ok":true,"value":)" + runs + "}");
        EXPECT_EQ(playtest.Finish(), 0) << playtest.Errors();
    }
    // Folders and files need different rights, because nothing inside a folder can be opened
    // without its search bit. The top folder goes first, so that it can be listed when rights are
    // given back.
    const auto permit = [this](fs::perms folders, fs::perms files) {
        fs::permissions(folder.Path(), folders);
        for (const auto& file : fs::recursive_directory_iterator(folder.Path()))
            fs::permissions(file.path(), file.is_directory() ? folders : files);
    };
    constexpr auto kRead = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    constexpr auto kSearch = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    permit(kRead | kSearch, kRead);

    // Root may write whatever the permission bits say, so the program has to run without such
    // privileges for its saves to fail.
    Process playtest = Start("holdout-playtest", {}, Process::Privileges::Dropped);
    EXPECT_EQ(playtest.Ask("\npref RunCounts"), R"({"ok":true,"value":3})");
    EXPECT_THAT(playtest.Ask("ui"), HasSubstr("cannot be saved"));
    playtest.Finish();
    // Comes after the program has ended, so it cannot save on its way out. Files can be deleted
    // from these folders again once their owner may write to them.
    permit(fs::perms::owner_all, fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace holdout
