// The real program in a real window, worked by real X events and watched through the X server's own pixels.

#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/source_file.h"
#include "tests/support/process.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
/// The graphics drivers keep memory for good.
constexpr const char* kIgnoreLeaks = "ASAN_OPTIONS=detect_leaks=0";

/// Nothing in it moves by itself, and its button hangs on the corner that a resize moves most.
constexpr const char* kScene = R"(
Main1Menu:
  children:
    - name: Canvas
      Canvas:
      Image: {Sprite: {fill: 336699}}
      children:
        - {name: Switch, base: TextButton, with: {value: Form, click: Toggle Form, key: Y}, Rect: {Right: 40, Bottom: 40, Size: [200, 80]}}
        - {name: Shop, base: TextButton, with: {value: Shop, click: Toggle Stock, key: Q}, Rect: {Left: 40, Bottom: 40, Size: [200, 80]}}
        - {name: Stock, base: Label, active: false, with: {value: Stock, size: 60}, Rect: {Left: 300, Bottom: 40, Size: [300, 80]}}
        - name: Form
          active: false
          Rect: {Left: 0, Right: 0, Top: 0, Bottom: 0}
          children:
            - {name: Name, base: Field, with: {size: 60}, InputField: {FocusWhenShown: true}, Rect: {Left: 40, Top: 40, Size: [700, 120]}}
            - {name: Mail, base: Field, with: {size: 60}, Rect: {Left: 40, Top: 200, Size: [700, 120]}}
)";

/// Copies of the programs, which find the data beside them: the shipped data with another first scene.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        fs::copy(ShippedDataFolder(), folder.PathOf("data"), fs::copy_options::recursive);
        fs::remove_all(folder.PathOf("data/scenes"));
        fs::create_directory(folder.PathOf("data/scenes"));
        folder.Write("data/scenes/first.yaml", kScene);
        for (const char* program : {"holdout", "holdout-playtest"}) fs::copy(BuiltProgram(program), folder.Path());
        display = "DISPLAY=:" + server.ReadLine();
    }

    void TearDown() override {
        server.Signal(SIGTERM);
        server.Finish();
    }

    Process Launch() {
        return Process({folder.PathOf("holdout"), "--data-dir", folder.PathOf("saves")},
                       {display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=none", kIgnoreLeaks});
    }

    /// Brings the window to a size that the account form fits, and tells whether it shows what its twin draws.
    bool ShowsTheSameAtTheFormsSize() {
        Resize(1000, 750);
        return ShowsTheSame();
    }

    static void Quit(Process& game) {
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Finish(), 0) << game.Errors();
    }

    void Xdotool(std::vector<std::string> words) {
        words.insert(words.begin(), "xdotool");
        Process tool(words, {display});
        ASSERT_EQ(tool.Finish(), 0) << tool.Errors();
    }

    /// Brings the window to this size, and starts a game without a window to take the same steps beside it.
    void Resize(int width, int height) {
        Xdotool({"search", "--sync", "--onlyvisible", "--name", "Holdout", "windowsize", std::to_string(width),
                 std::to_string(height), "windowmove", "0", "0", "windowfocus", "mousemove", "0", "0"});
        twin.emplace(std::vector<std::string>{folder.PathOf("holdout-playtest"), "--data-dir", folder.PathOf("twin"),
                                              "--size", fmt::format("{}x{}", width, height)},
                     std::vector<std::string>{"DISPLAY", kIgnoreLeaks});
    }

    nlohmann::json AskTwin(const std::string& command) {
        const nlohmann::json answer = nlohmann::json::parse(twin->Ask(command));
        EXPECT_TRUE(answer.at("ok")) << answer;
        return answer.value("value", nlohmann::json());
    }

    /// The words that bring the mouse to the middle of an object.
    std::vector<std::string> MouseTo(const std::string& path) {
        for (const nlohmann::json& item : AskTwin("ui")) {
            if (item["path"] != path) continue;
            const std::vector<int> box = item["rect"];
            return {"mousemove", std::to_string(box[0] + box[2] / 2), std::to_string(box[1] + box[3] / 2)};
        }
        ADD_FAILURE() << "the twin shows no " << path;
        return {};
    }

    /// The words that tap an object, followed by more.
    std::vector<std::string> Tapping(const std::string& path, const std::vector<std::string>& tap,
                                     const std::vector<std::string>& then) {
        std::vector<std::string> words = MouseTo(path);
        words.insert(words.end(), tap.begin(), tap.end());
        words.insert(words.end(), then.begin(), then.end());
        return words;
    }

    void Click(const std::string& path) {
        Xdotool(Tapping(path, {"click", "1"}, {"mousemove", "0", "0"}));
        AskTwin("tap " + path);
    }

    /// Types into a field in the same breath as the tap that gives it the keyboard.
    void TapAndType(const std::string& path, const std::vector<std::string>& tap, const std::string& text) {
        Xdotool(Tapping(path, tap, {"type", text}));
        TwinTapsAndTypes(path, text);
    }

    /// The twin takes the same steps, in its own way.
    void TwinTapsAndTypes(const std::string& path, const std::string& text) {
        AskTwin("tap " + path);
        AskTwin("type " + text);
    }

    /// Ends the line typed, and takes the mouse away from what it was over.
    void EndLine() { Xdotool({"key", "Return", "mousemove", "0", "0"}); }

    /// Sends the events while the game is stopped, so that it takes them all in one picture, as a loaded machine does.
    void InOnePicture(Process& game, const std::vector<std::string>& words) {
        game.Signal(SIGSTOP);
        Xdotool(words);
        game.Signal(SIGCONT);
    }

    /// Whether the window comes to show what its twin draws.
    bool ShowsTheSame() {
        AskTwin("shot " + folder.PathOf("twin.png"));
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(IMG_Load(folder.PathOf("twin.png").c_str()),
                                                                        SDL_FreeSurface);
        return shot && Eventually([&] { return ScreenShows(*shot); });
    }

    bool ScreenShows(const SDL_Surface& shot) const {
        constexpr int kTolerance = 8;
        // The twin draws into a picture of its own, where an edge that falls just on a pixel's middle may round the
        // other way. A letter more or less changes hundreds.
        constexpr int kStrayPixels = 4;
        int strays = 0;
        // The server's file ends with the screen's pixels, each as blue, green, red and a spare byte.
        const std::string file = folder.Read("Xvfb_screen0");
        const auto* screen =
            reinterpret_cast<const Uint8*>(file.data() + file.size()) - 4 * kScreenWidth * kScreenHeight;
        for (int y = 0; y < shot.h; ++y) {
            for (int x = 0; x < shot.w; ++x) {
                const Uint8* seen = screen + 4 * (y * kScreenWidth + x);
                const Uint8* drawn = static_cast<Uint8*>(shot.pixels) + y * shot.pitch + x * shot.format->BytesPerPixel;
                const auto differs = [&](int channel) {
                    return std::abs(drawn[channel] - seen[2 - channel]) > kTolerance;
                };
                if ((differs(0) || differs(1) || differs(2)) && ++strays > kStrayPixels) return false;
            }
        }
        return true;
    }

    TemporaryFolder folder;
    Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", folder.Path(), "-screen", "0",
                    fmt::format("{}x{}x24", kScreenWidth, kScreenHeight)}};
    std::string display;
    std::optional<Process> twin;
};

TEST_F(WindowTest, ClicksAndTypingWorkAtAnySizeAndTheWindowShowsWhatAShotDraws) {
    Process game = Launch();
    Resize(640, 360);
    ASSERT_TRUE(ShowsTheSame()) << game.Errors();
    Click("Canvas/Switch");
    ASSERT_TRUE(ShowsTheSame());
    Click("Canvas/Switch");
    ASSERT_TRUE(ShowsTheSame());

    Resize(1000, 750);
    ASSERT_TRUE(ShowsTheSame());
    Click("Canvas/Switch");
    ASSERT_TRUE(ShowsTheSame());
    Click("Canvas/Form/Name");
    ASSERT_TRUE(ShowsTheSame());
    Xdotool({"type", "Hold 0ut!!"});
    Xdotool({"key", "BackSpace", "Return"});
    AskTwin("type Hold 0ut!");
    ASSERT_TRUE(ShowsTheSame());

    Quit(game);
}

TEST_F(WindowTest, KeysTypedAtOnceAfterTheTapThatFocusesAFieldAreAllKept) {
    Process game = Launch();
    ASSERT_TRUE(ShowsTheSameAtTheFormsSize()) << game.Errors();
    // A press held as long as a finger holds it, on a button that brings up a field.
    const std::vector<std::string> finger = {"mousedown", "1", "sleep", "0.08", "mouseup", "1"};
    TapAndType("Canvas/Switch", finger, "Quickfingers");
    EndLine();
    ASSERT_TRUE(ShowsTheSame());
    // A quick click and a finger's press on fields, each taking the keyboard from the other.
    TapAndType("Canvas/Form/Mail", {"click", "1"}, "Quickfingers");
    TapAndType("Canvas/Form/Name", finger, "Quickfingers");
    EndLine();
    EXPECT_TRUE(ShowsTheSame());

    Quit(game);
}

TEST_F(WindowTest, WhatIsTypedInThePictureOfTheKeyOrTheClickThatBringsAFieldIsAllItsOwn) {
    Process game = Launch();
    ASSERT_TRUE(ShowsTheSameAtTheFormsSize()) << game.Errors();
    // Y brings the form, whose first field takes the keyboard: the q after it is a letter, not the shop's key, and
    // Shift still makes a capital.
    InOnePicture(game, {"key", "--delay", "1", "y", "q", "a", "space", "shift+h", "i", "Return"});
    AskTwin("key Y");
    AskTwin("type qa Hi");
    ASSERT_TRUE(ShowsTheSame());
    Click("Canvas/Switch");
    // A click of no length at all, as a touchpad's tap is.
    InOnePicture(game, Tapping("Canvas/Switch", {"click", "1"}, {"type", "12345"}));
    EndLine();
    TwinTapsAndTypes("Canvas/Switch", "12345");
    EXPECT_TRUE(ShowsTheSame());
    // With Caps Lock on, Shift makes a small letter, and a space is a space with Shift too.
    Click("Canvas/Switch");
    Xdotool({"key", "Caps_Lock"});
    InOnePicture(game, {"key", "--delay", "1", "y", "shift+o", "shift+space", "k", "Return"});
    Xdotool({"key", "Caps_Lock"});
    AskTwin("key Y");
    AskTwin("type o K");
    EXPECT_TRUE(ShowsTheSame());

    Quit(game);
}

TEST_F(WindowTest, AKeyHeldWhileAFieldComesUpTypesNothingIntoItUntilItIsStruckAgain) {
    Process game = Launch();
    ASSERT_TRUE(ShowsTheSameAtTheFormsSize()) << game.Errors();
    Xdotool({"keydown", "w"});
    // Long enough for the key to repeat, before and after the click.
    Xdotool(Tapping("Canvas/Switch", {"sleep", "0.3", "click", "1"}, {"sleep", "1", "keyup", "w", "type", "word"}));
    EndLine();
    TwinTapsAndTypes("Canvas/Switch", "word");
    EXPECT_TRUE(ShowsTheSame());

    Quit(game);
}

TEST_F(WindowTest, AMissingDriverOrFontIsOneLineThatSaysWhatToInstall) {
    folder.Write("no-fonts.conf", "<fontconfig/>");
    const std::pair<std::string, std::string> cases[] = {
        {"LIBGL_DRIVERS_PATH=" + folder.Path(), "libgl1-mesa-dri"},
        {"FONTCONFIG_FILE=" + folder.PathOf("no-fonts.conf"), "fonts-roboto"},
    };
    for (const auto& [lack, package] : cases) {
        Process game({folder.PathOf("holdout"), "--data-dir", folder.PathOf("saves")},
                     {display, lack, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=none", kIgnoreLeaks});
        EXPECT_EQ(game.Finish(), 1) << lack;
        EXPECT_THAT(game.Errors(), testing::ContainsRegex("holdout: [^\n]*install [^\n]*" + package + "[^\n]*\n$"));
    }
}

}  // namespace
}  // namespace holdout
