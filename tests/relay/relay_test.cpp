/*
 * Drives the relay's rules directly, with no sockets. The fixture is itself the RelayLinks that
 * the relay sends through: outgoing frames land in an inbox for each peer, and closed peers in a
 * set. Tests bring peers in with Arrive, Create or Join, feed frames through OnFrame and compare
 * what Take hands back. No clock runs here: allowances are refilled and silence is counted when a
 * test calls Renew or Ping.
 */
#include "servers/relay/relay.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/random.h"
#include "servers/relay/player_numbers.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Frames about a room name it by slot, not by its name. A peer here is in one room at a time, so
// its slot is this one.
constexpr std::uint16_t kFirstSlot = 0;

class RelayRules : public testing::Test, private RelayLinks {
protected:
    /// What the peer has been sent since it last looked.
    std::vector<Bytes> Take(PeerId peer) { return std::exchange(inbox_[peer], {}); }

    // Encodes the fields and hands them over as if they had just come in from that peer.
    void Say(PeerId peer, FrameTag tag, const auto&... fields) { relay_.OnFrame(peer, Message::Of(tag, fields...)); }

    // Peer ids start at 1 and are not used twice. Whatever the relay answers to the greeting is
    // thrown away, so a later Take shows what came after it. Another game_id gives a stranger,
    // whom the relay does not serve.
    PeerId Arrive(const std::string& game_id = Settings().game_id) {
        relay_.OnConnected(++last_peer_);
        Say(last_peer_, FrameTag::Authenticate, game_id, "hash", "nick", "device");
        Take(last_peer_);
        return last_peer_;
    }

    // The reply stays in the inbox, so a test that counts the host's frames has to call Take
    // first.
    PeerId Create(const std::string& name, int size, const std::string& options = "{}") {
        const PeerId peer = Arrive();
        Say(peer, FrameTag::CreateRoom, name, "1.0", options, size, true);
        return peer;
    }

    PeerId Join(const char* name, const char* version = "1.0") {
        const PeerId peer = Arrive();
        Say(peer, FrameTag::JoinRoom, name, version);
        return peer;
    }

    std::map<PeerId, std::vector<Bytes>> inbox_;
    std::set<PeerId> closed_;
    // Declared after the inbox and the closed set, so it is destroyed before the containers that
    // its callbacks fill.
    Relay relay_{*this};

private:
    void Send(PeerId peer, const Bytes& frame) override { inbox_[peer].push_back(frame); }
    // Only notes the request. OnDisconnected is not called from here, so whatever the relay does
    // about a dropped member it does by itself.
    void Close(PeerId peer) override { closed_.insert(peer); }

    PeerId last_peer_ = 0;
};

TEST_F(RelayRules, TellsEveryoneWhoComesAndGoesAndNeverReusesAnId) {
    const PeerId host = Create("room", 4);
    Take(host);
    // This visitor gets number 2 and leaves at once. The next one must get 3, though 2 is free
    // again.
    Say(Join("room"), FrameTag::LeaveRoom, kFirstSlot);
    const PeerId third = Join("room");
    // After the room's own data come the slot, the newcomer's number 3, the count of players 2,
    // and their numbers 1 and 3.
    EXPECT_THAT(Take(third),
                ElementsAre(Message::Of(FrameTag::JoinRoom, "room", "1.0", "{}", 4, true, kFirstSlot, 3, 2, 1, 3)));
    relay_.OnDisconnected(third);
    EXPECT_THAT(Take(host), ElementsAre(Message::Of(FrameTag::PlayerJoined, 2), Message::Of(FrameTag::PlayerLeft, 2),
                                        Message::Of(FrameTag::PlayerJoined, 3), Message::Of(FrameTag::PlayerLeft, 3)));
}

TEST_F(RelayRules, RefusesWhatCannotBeGranted) {
    // The rooms are prepared so that the joins below fail for different reasons: one is closed,
    // one is filled by its own creator, and one is gone because its last player disconnected.
    // "open" serves twice, for a wrong version and for a name already taken.
    Say(Create("closed", 4), FrameTag::SetOpen, kFirstSlot, false);
    Create("full", 1);
    Create("open", 4);
    relay_.OnDisconnected(Create("abandoned", 4));
    // The explicit length 4 keeps the zero byte inside the name; without it the string would end
    // before that byte and be an ordinary name.
    for (PeerId peer :
         {Join("closed"), Join("full"), Join("unknown"), Join("abandoned"), Join("open", "1.1"), Create("open", 4),
          Create("nobody", 0), Create(std::string("nul\0", 4), 4), Create("\x1b[2Jescape", 4)}) {
        EXPECT_THAT(Take(peer), ElementsAre(Message::Of(FrameTag::Refused))) << peer;
    }
    // A peer of another game gets no answer at all, not even a refusal.
    const PeerId stranger = Arrive("AnotherGame1");
    Say(stranger, FrameTag::JoinRoom, "open", "1.0");
    EXPECT_THAT(Take(stranger), IsEmpty());
}

TEST_F(RelayRules, ClosesARoomThatHasNoNumberToGiveUntilALeaversNumberHasRested) {
    const PeerId host = Create("room", 4);
    const PeerId flooder = Arrive();
    // Uses up the numbers one visit at a time. Renew after each visit refills the flooder's
    // allowance; without it the limit on joins and leaves would stop the loop's effect long before
    // the numbers ran out.
    for (int visit = 0; visit < PlayerNumbers::kLimit; ++visit) {
        Say(flooder, FrameTag::JoinRoom, "room", "1.0");
        Say(flooder, FrameTag::LeaveRoom, kFirstSlot);
        relay_.Renew();
    }
    const PeerId browser = Arrive();
    // Takes the newest frame, since pings may have left others before it. The bytes are held in a
    // variable because the message only views them.
    const auto listed = [&] {
        Say(browser, FrameTag::RoomList);
        const Bytes bytes = Take(browser).back();
        Message list{ByteView(bytes)};
        EXPECT_EQ(list.ReadCount(), 1);
        return Room::ReadListing(list);
    };
    EXPECT_FALSE(listed().IsOpen);
    // One player in a room for four: it is closed for want of numbers, not of places.
    EXPECT_EQ(listed().PlayersCount, 1);

    // The first leaver left in this minute, so its number is given after the seventh ping.
    for (int round = 1; round <= 7; ++round) {
        EXPECT_THAT(Take(Join("room")), ElementsAre(Message::Of(FrameTag::Refused))) << round;
        relay_.Ping();
        // These three answer each ping to stay connected. If the host were dropped for silence,
        // the room would go with it.
        for (PeerId peer : {host, flooder, browser}) Say(peer, FrameTag::Ping);
    }
    EXPECT_TRUE(listed().IsOpen);
    const Bytes reply = Take(Join("room")).at(0);
    Message entered{ByteView(reply)};
    Room::ReadCharter(entered);
    entered.ReadUshort();
    // The host keeps 1, so the first leaver had 2, and that is the number given again. It follows
    // the room's data and the slot, which are read past first.
    EXPECT_EQ(entered.ReadInt(), 2);
}

TEST_F(RelayRules, RelaysOnlyWithinTheSendersOwnRoom) {
    const PeerId host = Create("room", 4);
    const PeerId second = Join("room");
    const PeerId third = Join("room");
    const PeerId outsider = Create("other", 4);
    inbox_.clear();
    // The outsider uses the same slot number, but it stands for the outsider's own room, where
    // nobody else is. Neither the broadcast nor the closing may touch "room".
    Say(outsider, FrameTag::Relay, kFirstSlot, kBroadcastTarget, 7, Bytes{0});
    Say(outsider, FrameTag::SetOpen, kFirstSlot, false);
    Say(second, FrameTag::Relay, kFirstSlot, kBroadcastTarget, 8, Bytes{1});
    // The target 3 is a player's number, so the third player alone receives this one.
    Say(second, FrameTag::Relay, kFirstSlot, 3, 9, Bytes{2});

    // What arrives has neither slot nor target, but ends with the sender's number, 2.
    const Bytes to_all = Message::Of(FrameTag::Relay, 8, Bytes{1}, 2);
    EXPECT_THAT(Take(host), ElementsAre(to_all));
    EXPECT_THAT(Take(third), ElementsAre(to_all, Message::Of(FrameTag::Relay, 9, Bytes{2}, 2)));
    EXPECT_THAT(Take(second), IsEmpty());
    EXPECT_THAT(Take(outsider), IsEmpty());
    EXPECT_NE(Take(Join("room")).at(0), Message::Of(FrameTag::Refused));
}

TEST_F(RelayRules, DropsWhoeverStaysSilent) {
    const PeerId lively = Create("room", 4);
    const PeerId silent = Join("room");
    const PeerId stranger = Arrive("AnotherGame1");
    // The set is checked before each ping, so three unanswered pings are still forgiven and the
    // fourth closes the peer. The stranger answers them all and is closed too: its answers do not
    // count.
    for (int round = 0; round < 4; ++round) {
        EXPECT_THAT(closed_, IsEmpty());
        relay_.Ping();
        for (PeerId peer : {lively, stranger}) Say(peer, FrameTag::Ping);
    }
    EXPECT_THAT(closed_, ElementsAre(silent, stranger));
    EXPECT_EQ(Take(lively).back(), Message::Of(FrameTag::PlayerLeft, 2));
}

TEST_F(RelayRules, ListsAsManyRoomsAsOneFrameHolds) {
    // Fifty rooms with 1000 bytes of options each are over 50,000 bytes, more than the relay puts
    // in one list.
    for (int room = 0; room < 50; ++room) Create(std::to_string(room), 4, std::string(1000, ' '));
    const PeerId browser = Arrive();
    Say(browser, FrameTag::RoomList);
    const Bytes list = Take(browser).at(0);
    Message frame{ByteView(list)};
    const int count = frame.ReadCount();
    EXPECT_EQ(count, 19);
    // Reading back as many listings as the count promises shows that the list ends at a whole room
    // and is not cut inside one.
    for (int room = 0; room < count; ++room) EXPECT_EQ(Room::ReadListing(frame).PlayersCount, 1);
}

TEST_F(RelayRules, PassesOnNoMoreThanAConnectionMaySendInASecond) {
    constexpr RelayLimits kLimits;
    constexpr int kLargest = 19'000;
    const Bytes small = Message::Of(FrameTag::Relay, kFirstSlot, kBroadcastTarget, 5, Bytes{1});
    const Bytes large = Message::Of(FrameTag::Relay, kFirstSlot, kBroadcastTarget, 5, Bytes(kLargest));
    const struct {
        const char* name;
        std::vector<Bytes> frames;
        std::int64_t per_second;
    } floods[] = {
        {"small broadcasts", {small}, kLimits.frames_per_second},
        {"large broadcasts", {large}, kLimits.bytes_per_second / static_cast<std::int64_t>(large.size())},
        {"joins and leaves",
         {Message::Of(FrameTag::JoinRoom, "room", "1.0"), Message::Of(FrameTag::LeaveRoom, kFirstSlot)},
         kLimits.room_operations_per_second},
    };
    const PeerId host = Create("room", 4);
    for (const auto& flood : floods) {
        const PeerId flooder = Join("room");
        const auto send_all = [&] {
            // Ten times the frame limit is sent, so the flood goes well past its limit.
            for (std::int64_t frame = 0; frame < 10 * kLimits.frames_per_second; ++frame)
                relay_.OnFrame(flooder, flood.frames[frame % flood.frames.size()]);
        };
        // The first flood spends whatever allowance is left, and its results are dropped. After
        // Renew exactly one second's worth is available, so the second flood can be counted
        // exactly.
        send_all();
        Take(host);
        relay_.Renew();
        send_all();
        EXPECT_EQ(std::ssize(Take(host)), flood.per_second) << flood.name;
        relay_.OnDisconnected(flooder);
    }
}

TEST_F(RelayRules, KeepsServingAfterNonsense) {
    const PeerId host = Create("room", 4);
    const PeerId vandal = Join("room");
    // A fixed seed makes a failing run repeat itself.
    Random random(7);
    for (int round = 0; round < 20000; ++round) {
        // Each frame starts with a tag from the protocol's range, goes on with small values (-1
        // becomes 255 as a byte) and is then cut or padded to a random length, so fields may be
        // senseless or end halfway.
        Bytes frame = Message::Of(static_cast<FrameTag>(random.Range(10000, 10013)));
        for (int byte = 0; byte < 24; ++byte) frame.push_back(static_cast<std::uint8_t>(random.Range(-1, 2)));
        frame.resize(static_cast<size_t>(random.Range(1, 31)));
        relay_.OnFrame(vandal, frame);
    }
    // The host opens the room anew, so the last check does not depend on whether a stray frame has
    // closed it.
    Say(host, FrameTag::SetOpen, kFirstSlot, true);
    EXPECT_NE(Take(Join("room")).at(0), Message::Of(FrameTag::Refused));
}

}  // namespace
}  // namespace holdout
