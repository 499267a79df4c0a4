/*
 * Plays a match between separate programs, a relay and two players, that talk over a real port. A
 * test steers a player with text commands and reads JSON answers. A player's game is moved on by
 * the step command, which Until sends to the players in alive_ before each look at its condition.
 * A player that is killed therefore has to leave that list before the next wait.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "tests/support/process.h"

namespace holdout {
namespace {

using Json = nlohmann::json;

/// A player at a holdout-playtest process of its own.
class RemotePlayer {
public:
    RemotePlayer(const std::string& port, const std::string& seed)
        : process_({BuiltProgram("holdout-playtest"), "--data-dir", folder_.Path(), "--seed", seed, "--set",
                    "server_port=" + port, "--set", "web_url=http://127.0.0.1:1/"}) {}

    /// Fails the test when the command fails.
    Json Do(const std::string& command) {
        const Json answer = Json::parse(process_.Ask(command));
        // A failed command is reported without stopping the test, and the caller gets a null
        // value, as it also does when the answer carries none. The size of null is 0, so counts
        // made from it stay defined.
        EXPECT_TRUE(answer["ok"]) << command << ": " << answer;
        return answer.value("value", Json());
    }

    /// The id of the last thing on the screen whose path or text contains this; empty when there is none.
    std::string Spot(const std::string& part) {
        std::string id;
        for (const Json& seen : Do("ui")) {
            // The whole entry is searched as text, which covers path and caption at once. Later
            // matches overwrite earlier ones.
            if (seen.dump().find(part) != std::string::npos) id = seen["id"];
        }
        return id;
    }

    // Asks the process directly and not through Do, because a missing object is an ordinary answer
    // here and must not fail the test.
    bool Has(const std::string& name) { return Json::parse(process_.Ask("get " + name + " Transform active"))["ok"]; }

    // SIGKILL cannot be caught, so the player disappears without taking leave of the room.
    void Kill() const { process_.Signal(SIGKILL); }

private:
    // Declared before the process because members are built in this order and destroyed in
    // reverse: the folder exists when its path is passed on and is removed after the process has
    // gone.
    TemporaryFolder folder_;
    Process process_;
};

class TwoProcesses : public testing::Test {
protected:
    bool Until(const std::function<bool()>& condition) {
        return Eventually([&] {
            for (RemotePlayer* player : alive_) player->Do("step 3");
            return condition();
        });
    }

    void Tap(RemotePlayer& player, const std::string& name) {
        ASSERT_TRUE(Until([&] { return !player.Spot(name).empty(); })) << name;
        player.Do("tap " + name);
    }

    void GoOnline(RemotePlayer& player) {
        for (const char* button : {"AcceptButton", "OnlineBt", "GuestLoginButton"}) Tap(player, button);
    }

    // Port 0 lets the system choose a free one, which the relay names at the end of its first
    // line: a line ending in ":5000" gives "5000".
    static std::string PortOf(Process& relay) {
        const std::string line = relay.ReadLine();
        return line.substr(line.rfind(':') + 1);
    }

    // The order of these members matters: the port can be read only from a running relay, and both
    // players need it to start.
    Process relay_{{BuiltProgram("holdout-relay"), "--port", "0"}};
    std::string port_ = PortOf(relay_);
    RemotePlayer host_{port_, "1"};
    RemotePlayer guest_{port_, "2"};
    std::vector<RemotePlayer*> alive_{&host_, &guest_};
};

TEST_F(TwoProcesses, MeetThroughTheMenusPlayTogetherAndOneOutlivesTheOther) {
    GoOnline(host_);
    GoOnline(guest_);
    Tap(host_, "CreateBt");
    ASSERT_TRUE(Until([&] { return host_.Do("scene") == "Main2Menu"; }));
    Tap(guest_, "RoomListBt");
    Tap(guest_, "RoomEntry(Clone)");
    ASSERT_TRUE(Until([&] { return !host_.Spot("Players: 2").empty(); }));
    Tap(host_, "PlayBt");
    ASSERT_TRUE(Until([&] { return host_.Do("find Heroes").size() == 2 && guest_.Do("find Heroes").size() == 2; }));

    guest_.Do("set GeneralObj GeneralScr Money [500,500,0,0,0,0]");
    for (const char* button : {"ShopBt", "BuyBarricade1", "BuyBt", "PlaceBt"}) Tap(guest_, button);
    EXPECT_TRUE(Until([&] { return host_.Do("find Items").size() == 1 && guest_.Do("find Items").size() == 1; }));

    // Takes the second hero in the host's list for the guest's, so the movement is measured as the
    // host sees it.
    auto guest_x = [&] { return host_.Do("find Heroes")[1]["position"][0].get<float>(); };
    const float start = guest_x();
    guest_.Do("axis Horizontal1 1");
    EXPECT_TRUE(Until([&] { return guest_x() > start + 15; }));
    guest_.Do("axis Horizontal1 0");

    Tap(guest_, "MatchChat");
    guest_.Do("type hold the line");
    EXPECT_TRUE(Until([&] { return !host_.Spot("hold the line").empty(); }));

    // With automatic shooting off in both games and the last bullets gone, a bullet that the host
    // sees next must come from the guest's stick.
    for (RemotePlayer* player : alive_) player->Do("set GeneralObj GeneralScr IsAutoShoot false");
    auto sees_a_bullet = [&] { return host_.Has("PlainBullet(Clone)"); };
    EXPECT_TRUE(Until([&] { return !sees_a_bullet(); }));
    guest_.Do("axis Vertical2 1");
    EXPECT_TRUE(Until(sees_a_bullet));

    host_.Kill();
    alive_ = {&guest_};
    // With the host gone, the guest has to take over its role. The zombies that are looked for
    // next show that the match goes on under it.
    ASSERT_TRUE(Until([&] { return guest_.Do("get GeneralObj GeneralScr IsServer") == true; }));
    EXPECT_TRUE(Until([&] { return !guest_.Do("find Zombies").empty(); }));
    EXPECT_EQ(guest_.Do("find Heroes").size(), 1U);
    // Its web server is out of reach on purpose, which only the title's house ads mind.
    for (const Json& error : guest_.Do("errors"))
        EXPECT_THAT(error.get<std::string>(), testing::StartsWith("Ошибка загрузки конфигурации"));
}

TEST_F(TwoProcesses, TheRelayEndsCleanlyAndNamesAPortThatIsTaken) {
    Process second({BuiltProgram("holdout-relay"), "--port", port_});
    EXPECT_EQ(second.Finish(), 1);
    // The pattern has to match the whole error output, so exactly one line is allowed there.
    EXPECT_THAT(second.Errors(), testing::MatchesRegex("holdout-relay: cannot listen on [^\n]+\n"));
    relay_.Signal(SIGTERM);
    EXPECT_EQ(relay_.Finish(), 0);
}

}  // namespace
}  // namespace holdout
