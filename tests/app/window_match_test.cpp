// The real program in a real window, in a room of a real relay with a player who has none, worked by real X events.
// The other player tells where things are, since both screens are of one size, and what reached it.

#include <gmock/gmock.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "tests/support/process.h"

namespace holdout {
namespace {

using Json = nlohmann::json;

constexpr const char* kIgnoreLeaks = "ASAN_OPTIONS=detect_leaks=0";
constexpr const char* kNoWeb = "web_url=http://127.0.0.1:1/";

class WindowMatch : public testing::Test {
protected:
    void TearDown() override {
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Finish(), 0) << game.Errors();
        server.Signal(SIGTERM);
        server.Finish();
    }

    static std::string PortOf(Process& relay) {
        const std::string line = relay.ReadLine();
        return line.substr(line.rfind(':') + 1);
    }

    Json Ask(const std::string& command) {
        const Json answer = Json::parse(other.Ask(command));
        EXPECT_TRUE(answer["ok"]) << command << ": " << answer;
        return answer.value("value", Json());
    }

    /// The rectangle of the last thing on the other player's screen whose path ends with this name; empty when none.
    std::vector<int> Rect(const std::string& name) {
        std::vector<int> rect;
        for (const Json& item : Ask("ui")) {
            if (item["path"].get<std::string>().ends_with(name)) rect = item["rect"].get<std::vector<int>>();
        }
        return rect;
    }

    /// Where it is once the other player shows it: the words that bring the mouse there.
    std::vector<std::string> MouseTo(const std::string& name) {
        std::vector<int> box;
        EXPECT_TRUE(Eventually([&] {
            Ask("step 3");
            return !(box = Rect(name)).empty();
        })) << name;
        if (box.empty()) return {};
        return {"mousemove", std::to_string(box[0] + box[2] / 2), std::to_string(box[1] + box[3] / 2)};
    }

    void Xdotool(std::vector<std::string> words) {
        words.insert(words.begin(), "xdotool");
        Process tool(words, {display});
        ASSERT_EQ(tool.Finish(), 0) << tool.Errors();
    }

    /// Clicks in the window at these places in turn, as often as it takes, until the game logs this.
    bool ClickUntilLogged(const std::vector<std::vector<std::string>>& places, const std::string& line) {
        std::vector<std::string> words;
        for (const std::vector<std::string>& place : places) {
            words.insert(words.end(), place.begin(), place.end());
            words.insert(words.end(), {"click", "1", "sleep", "0.5"});
        }
        return Eventually([&] {
            Xdotool(words);
            return game.Errors().find(line) != std::string::npos;
        });
    }

    /// Sends the events while the game is stopped, so that it takes them all in one picture, as a loaded machine does.
    void InOnePicture(const std::vector<std::vector<std::string>>& commands) {
        game.Signal(SIGSTOP);
        for (const std::vector<std::string>& words : commands) Xdotool(words);
        game.Signal(SIGCONT);
    }

    bool OtherSees(const std::function<bool(const std::string&)>& is_it) {
        return Eventually([&] {
            Ask("wait 0.1");
            const Json seen = Ask("ui");
            return std::ranges::any_of(seen, [&](const Json& item) { return is_it(item.value("text", "")); });
        });
    }

    /// A chat line, whole and alone.
    bool OtherHears(const std::string& line) {
        return OtherSees([&](const std::string& text) { return text.ends_with(": " + line); });
    }

    void LogIn() {
        ASSERT_TRUE(ClickUntilLogged({MouseTo("AcceptButton")}, "[ConsentManager]")) << game.Errors();
        Ask("tap AcceptButton");
        const std::vector<std::string> online = MouseTo("OnlineBt");
        Ask("tap OnlineBt");
        ASSERT_TRUE(ClickUntilLogged({online, MouseTo("GuestLoginButton")}, "'Multiplayer1Menu'")) << game.Errors();
        Ask("tap GuestLoginButton");
    }

    Process server{{"Xvfb", "-displayfd", "1", "-nocursor", "-screen", "0", "1024x768x24"}};
    std::string display = "DISPLAY=:" + server.ReadLine();
    Process relay{{BuiltProgram("holdout-relay"), "--port", "0"}};
    std::string port = PortOf(relay);
    TemporaryFolder folder;
    Process other{{BuiltProgram("holdout-playtest"), "--data-dir", folder.PathOf("other"), "--seed", "1", "--size",
                   "1000x750", "--set", "server_port=" + port, "--set", kNoWeb},
                  {"DISPLAY", kIgnoreLeaks}};
    Process game{
        {BuiltProgram("holdout"), "--data-dir", folder.PathOf("game"), "--set", "server_port=" + port, "--set", kNoWeb},
        {display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=none", kIgnoreLeaks}};
};

TEST_F(WindowMatch, WhatIsTypedStraightAfterATapOrYReachesTheOtherPlayerWhole) {
    Xdotool({"search", "--sync", "--onlyvisible", "--name", "Holdout", "windowsize", "1000", "750", "windowmove", "0",
             "0", "windowfocus", "mousemove", "0", "0"});
    LogIn();
    const std::vector<std::string> join = MouseTo("JoinByNumberBt");
    Ask("tap CreatePrivateBt");
    std::string number;
    ASSERT_TRUE(OtherSees([&](const std::string& text) {
        number = text;
        return text.size() == 5 && std::ranges::all_of(text, [](char letter) { return std::isdigit(letter) != 0; });
    }));

    // Clicks of no length at all, as a touchpad's tap is, with the keys in the same picture.
    std::vector<std::string> words = join;
    words.insert(words.end(), {"click", "1", "type", number});
    InOnePicture({words, {"key", "Return"}});
    ASSERT_TRUE(OtherSees([](const std::string& text) { return text == "Players: 2"; })) << "the number was cut";
    words = MouseTo("ChatBt");
    words.insert(words.end(), {"click", "1", "type", "Lobby: ready?"});
    InOnePicture({words, {"key", "Return"}});
    EXPECT_TRUE(OtherHears("Lobby: ready?"));

    Ask("tap PlayBt");
    // The window's hero is on the other screen once its match has begun there.
    ASSERT_TRUE(Eventually([&] {
        Ask("wait 0.1");
        return Ask("find Heroes").size() == 2;
    })) << game.Errors();
    // The q after Y is a letter, not the shop's key.
    InOnePicture({{"key", "--delay", "1", "y", "q", "a", "space", "h", "e", "l", "l", "o", "Return"}});
    EXPECT_TRUE(OtherHears("qa hello"));
    const std::vector<std::string> chat = MouseTo("MatchChat");
    words = chat;
    words.insert(words.end(), {"click", "1", "type", "zero"});
    InOnePicture({words, {"key", "Return"}});
    EXPECT_TRUE(OtherHears("zero"));
    // Walking on W, long enough for it to repeat.
    words = {"keydown", "w", "sleep", "0.3"};
    words.insert(words.end(), chat.begin(), chat.end());
    words.insert(words.end(), {"click", "1", "sleep", "1", "keyup", "w", "type", "word"});
    Xdotool(words);
    Xdotool({"key", "Return"});
    EXPECT_TRUE(OtherHears("word"));
}

}  // namespace
}  // namespace holdout
