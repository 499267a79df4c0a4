/*
 * Plays whole sessions through the network facade and checks the story that each player is told,
 * in words such as "left 2". The first fixture ties its players to one in-memory relay and moves
 * them together, so time passes only while Run is working and is counted in frames. The second
 * gives a single player a server that replays a prepared list of frames, for input that is broken,
 * badly timed or too much at once. TakeEvents empties the story as it returns it, so an
 * expectation covers just what happened since the previous call.
 */
#include <gmock/gmock.h>

#include <deque>

#include "game/net/game_data.h"
#include "game/net/message.h"
#include "game/net/room_settings_forms.h"
#include "tests/net/hex.h"
#include "tests/net/player.h"
#include "tests/support/memory_relay.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// In tests where everyone comes in through Enter, the relay's player ids count from 1 in order of
// entry while players_ counts from 0: players_[1] is the 2 of "left 2".
class Facade : public testing::Test {
protected:
    // Each frame steps the relay and then the players in order of creation. What one player does
    // shows up at the others only after a call to this.
    void Run(float seconds = 0.1F) {
        for (int frame = 0; frame < FramesIn(seconds); ++frame) {
            relay_.Step();
            for (Player& player : players_) player.app.Step();
        }
    }

    // The seed is the number of players before this one: 0, 1, 2 and so on, different for each
    // player but the same in every run.
    Player& Offline() { return players_.emplace_back(relay_.NewTransport(), players_.size()); }

    Player& Online() {
        Player& player = Offline();
        player.LogIn();
        Run();
        return player;
    }

    /// The first player creates the room; the others join it and have not yet been greeted.
    Player& Enter() {
        Player& player = Online();
        // Online has already added the newcomer, so a size of 1 means that it is the first.
        players_.size() == 1 ? player.Network().CreateMatch()
                             : player.Network().ConnectToMatch(players_[0].Network().RoomName);
        Run();
        return player;
    }

    void FillRoom(int size) {
        for (int player = 0; player < size; ++player) Enter();
        // A second is enough for the greetings to be exchanged. The events up to then are thrown
        // away, so that a test sees only what it causes itself.
        Run(1);
        for (Player& player : players_) player.TakeEvents();
    }

    // Each call logs in one more player that stays outside the rooms, so the list is always asked
    // for by a newcomer.
    size_t RoomsOnOffer() {
        Player& browser = Online();
        browser.Network().FindMatch();
        Run();
        return browser.rooms.size();
    }

    // Declared before the players and so destroyed after them, because their transports come from
    // it.
    MemoryRelay relay_;
    // Tests keep references to players while others are added. A deque leaves its elements in
    // place, and a player must not move anyway, since its callbacks hold its address.
    std::deque<Player> players_;
};

// Five attempts give four events: nobody listens, the game id is refused, a login taken back at
// once stays silent, the next succeeds, and the room does not exist. That last failure leaves the
// login intact.
TEST_F(Facade, AFailedOrRefusedLoginIsReportedAndCanBeTriedAgain) {
    Player& player = Offline();
    relay_.SetListening(false);
    player.LogIn();
    Run();
    relay_.SetListening(true);
    player.LogIn("AnotherGame1");
    Run();
    player.LogIn();
    player.Network().FullDisconnect();
    Run();
    player.LogIn();
    Run();
    player.Network().ConnectToMatch("00000");
    Run();
    EXPECT_THAT(player.TakeEvents(), ElementsAre("failed", "failed", "connected", "failed"));
    EXPECT_TRUE(player.Network().IsAuthenticated);
}

TEST_F(Facade, OnlyALossIsReportedAndOnlyOnce) {
    FillRoom(3);
    relay_.Cut(*players_[1].transport);
    players_[2].Network().FullDisconnect();
    // A minute gives a second "lost" or "left" the time to show up if there were one.
    Run(60);
    EXPECT_THAT(players_[0].TakeEvents(), ElementsAre("left 2", "left 3"));
    EXPECT_THAT(players_[1].TakeEvents(), ElementsAre("lost"));
    EXPECT_THAT(players_[2].TakeEvents(), IsEmpty());
}

TEST_F(Facade, ALeaversLastWordsComeBeforeItsLeaving) {
    FillRoom(2);
    // No Run stands between the message and the leaving, so both are under way together and only
    // their order protects the message.
    players_[1].Network().SendMess(2, Bytes{1});
    players_[1].Network().FullDisconnect();
    Run();
    EXPECT_THAT(players_[0].TakeEvents(), ElementsAre("case 2 from 2", "left 2"));
}

// The third player leaves right after Enter. The others hear "left 3" with no "joined 3" before
// it, since joining is told only after the greeting.
TEST_F(Facade, APlayerWhoLeavesBeforeItsGreetingIsNeverCountedIn) {
    FillRoom(2);
    Enter().Network().FullDisconnect();
    Run(1);
    EXPECT_THAT(players_[0].TakeEvents(), ElementsAre("left 3"));
    EXPECT_THAT(players_[1].TakeEvents(), ElementsAre("left 3"));
}

TEST_F(Facade, ListsOnlyTheRoomsThatCanBeJoined) {
    MarveskNetwork& host = Enter().Network();
    Online().Network().CreatePrivateMatch();
    Player& newer = Online();
    // Has to change before CreateMatch for the room to carry the newer version. Of the three
    // rooms, one is then private and one of another version, which leaves 1 for an ordinary
    // browser.
    newer.Network().Require<NetworkCore>().AppVersion += "1";
    newer.Network().CreateMatch();
    EXPECT_EQ(RoomsOnOffer(), 1U);
    host.ChangeOpen(false);
    EXPECT_EQ(RoomsOnOffer(), 0U);
}

TEST_F(Facade, AFarmRoomOpensSmallAndWithoutOptions) {
    Player& host = Online();
    // The mode overrides the host's own choices: IsNight is dropped, MaxPlayers goes from its
    // default of 12 to 4, and kicking is switched on.
    host.app.Get<GameData>().GameRoomSettings = {.GlobalGameMode = GlobalGameModeType::Farm, .IsNight = true};
    host.Network().CreateMatch();
    Run();
    const Room& room = *host.Network().CurrentRoom();
    EXPECT_THAT(room.Name, testing::MatchesRegex("[0-9]{5}"));
    EXPECT_EQ(room.MaxPlayers, 4);
    EXPECT_EQ(JsonHelper::Deserialize(room.GameMode), (RoomSettings{.GlobalGameMode = GlobalGameModeType::Farm,
                                                                    .LevelNameLangIdx = 573,
                                                                    .MaxPlayers = 4,
                                                                    .IsKickEnabled = true}));
}

TEST_F(Facade, OnlyTheHostIsBelieved) {
    FillRoom(3);
    MarveskNetwork& impostor = players_[1].Network();
    // Player 2 convinces only itself. Its announcement and its settings go out like a host's, but
    // player 3 compares the sender with the host it knows, which is 1.
    impostor.IsServer = true;
    impostor.Get<GameData>().GameRoomSettings.IsHard = true;
    impostor.SendMess(MarveskNetwork::HostAnnounceCase, Bytes{1});
    impostor.ChangeRoomSettings();
    Run();
    // A reference to the live settings, so the last expectation sees what the real host changes
    // further down.
    const RoomSettings& believed = players_[2].app.Get<GameData>().GameRoomSettings;
    EXPECT_EQ(players_[2].Network().ServerUserID, 1);
    EXPECT_FALSE(believed.IsHard);

    players_[0].app.Get<GameData>().GameRoomSettings.IsNight = true;
    players_[0].Network().ChangeRoomSettings();
    // A count of 1 and then MessagePack's nil, which reads as no record. It follows the real
    // settings and must not wipe them, so IsNight stays true.
    players_[0].Network().SendMess(MarveskNetwork::RoomSettingsCase, Hex("01000000 C0"));
    Run();
    EXPECT_TRUE(believed.IsNight);
}

// With 1 and 2 gone, 3 is the lowest id left. Only the new host hears "hosting"; player 4 just
// finds its ServerUserID changed. The room was closed before, so finding it in the list shows that
// the new host opened it again.
TEST_F(Facade, TheLowestSurvivorTakesOverAndReopensTheRoom) {
    FillRoom(4);
    players_[0].Network().ChangeOpen(false);
    Run();
    relay_.Cut(*players_[0].transport);
    relay_.Cut(*players_[1].transport);
    Run();
    EXPECT_THAT(players_[2].TakeEvents(), ElementsAre("left 1", "left 2", "hosting"));
    EXPECT_THAT(players_[3].TakeEvents(), ElementsAre("left 1", "left 2"));
    EXPECT_EQ(players_[3].Network().ServerUserID, 3);
    EXPECT_EQ(RoomsOnOffer(), 1U);
}

TEST_F(Facade, NewcomersWhoseHostNeverSpokeFindANewOne) {
    for (int player = 0; player < 3; ++player) Enter();
    relay_.Cut(*players_[0].transport);
    // The two runs enclose the moment of takeover: not yet after 1.9 seconds, but done by 2.2.
    Run(1.9F);
    EXPECT_FALSE(players_[1].Network().IsServer);
    Run(0.3F);
    EXPECT_TRUE(players_[1].Network().IsServer);
    EXPECT_FALSE(players_[2].Network().IsServer);
    EXPECT_EQ(players_[2].Network().ServerUserID, 2);
}

/// A server that says exactly what the test tells it to.
struct ScriptedServer : Transport {
    bool Connect(const std::string&, int) override { return true; }
    void Disconnect() override {}
    bool IsConnected() const override { return true; }
    void Send(ByteView frame) override { heard.emplace_back(frame.begin(), frame.end()); }
    // Hands out one frame per call and never reports a disconnection, so a "lost" in these tests
    // is the client's own decision.
    std::optional<TransportEvent> Poll() override {
        if (to_say.empty()) return std::nullopt;
        TransportEvent event{TransportEvent::Kind::Data, to_say.front()};
        to_say.pop_front();
        return event;
    }

    std::deque<Bytes> to_say;
    std::vector<Bytes> heard;
};

class OddServer : public testing::Test {
protected:
    // Nothing is read before the first Run, so a test can still add to the script. The numbers
    // that end the JoinRoom frame make the player number 7 in a room of 2 players, 5 and 7.
    OddServer() {
        player_.LogIn();
        server_.to_say = {Message::Of(FrameTag::Authenticated),
                          Message::Of(FrameTag::JoinRoom, "00042", "1", "", 12, true, std::uint16_t{3}, 7, 2, 5, 7)};
    }

    void Run(int frames) {
        while (frames-- > 0) player_.app.Step();
    }

    Player player_{std::make_unique<ScriptedServer>()};
    // Refers into player_, which owns the server and therefore has to be declared first.
    ScriptedServer& server_ = static_cast<ScriptedServer&>(*player_.transport);
};

TEST_F(OddServer, BadFramesAndEchoesStopNothingBehindThem) {
    // In turn: a single byte, three room frames with missing or impossible contents (one claims
    // INT32_MAX players and names one), a list cut short, the player's own message echoed, and a
    // host announcement from 99, who is not in the room. Only the last frame is good, and it has
    // to get through in the same step.
    for (const Bytes& frame : {
             Hex("CE"),
             Message::Of(FrameTag::LeaveRoom),
             Message::Of(FrameTag::PlayerLeft, std::uint16_t{5}),
             Message::Of(FrameTag::JoinRoom, "other", "1", "", 12, true, std::uint16_t{4}, 1, INT32_MAX, 1),
             Message::Of(FrameTag::RoomList, 2, true),
             Message::Of(FrameTag::Relay, 8, Bytes{1}, 7),
             Message::Of(FrameTag::Relay, MarveskNetwork::HostAnnounceCase, Bytes{1}, 99),
             Message::Of(FrameTag::Relay, 8, Bytes{1}, 5),
         }) {
        server_.to_say.push_back(frame);
    }
    Run(1);
    EXPECT_THAT(player_.TakeEvents(), ElementsAre("connected", "entered", "case 8 from 5"));
    EXPECT_THAT(player_.Network().PlayersList, ElementsAre(5, 7));
    EXPECT_EQ(player_.Network().CurrentRoom()->Name, "00042");
    EXPECT_EQ(player_.Network().ServerUserID, MarveskNetwork::kNobody);
}

TEST_F(OddServer, ABurstIsSpreadOverFrames) {
    // Resizing keeps the 2 scripted frames and adds 150 pings. One step handles 100 frames, so the
    // first answers 98 pings and the second the other 52.
    server_.to_say.resize(152, Message::Of(FrameTag::Ping));
    Run(1);
    EXPECT_THAT(server_.heard, SizeIs(98));
    Run(1);
    EXPECT_THAT(server_.heard, SizeIs(150));
}

TEST_F(OddServer, FourChecksWithoutAnAnsweredPingEndTheConnection) {
    Run(FramesIn(35));
    // This ping at 35 seconds is the only one answered. The one at 65 arrives while the game is
    // paused, gets no answer and buys no time, so the connection ends between 69 and 71 seconds.
    server_.to_say.push_back(Message::Of(FrameTag::Ping));
    Run(FramesIn(30));
    player_.app.Pause(true);
    server_.to_say.push_back(Message::Of(FrameTag::Ping));
    Run(FramesIn(4));
    EXPECT_TRUE(player_.Network().IsAuthenticated);
    Run(FramesIn(2));
    EXPECT_THAT(player_.TakeEvents(), ElementsAre("connected", "entered", "lost"));
    EXPECT_THAT(server_.heard, SizeIs(1));
}

}  // namespace
}  // namespace holdout
