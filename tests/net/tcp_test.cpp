/*
 * Runs the desktop transport and the relay over real loopback sockets. Relay, raw test sockets and
 * games share the test's thread: Eventually alternates between a few milliseconds of io_ and one
 * step of each player until a condition holds. A blocking call in a test therefore holds up the
 * relay too. Besides ordinary play, the tests cover floods, servers that are absent or silent,
 * impossible lengths and peers that stop reading.
 */
#include <gmock/gmock.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <asio/read.hpp>
#include <asio/write.hpp>
#include <list>

#include "desktop/tcp/framed_socket.h"
#include "desktop/tcp/tcp_transport.h"
#include "game/net/message.h"
#include "servers/relay/relay_server.h"
#include "tests/net/hex.h"
#include "tests/net/player.h"

namespace holdout {
namespace {

using asio::ip::tcp;
using testing::Contains;
using testing::ElementsAre;

/// The real relay and real clients on loopback.
class Loopback : public testing::Test {
protected:
    // Waits for the login to finish, so players made one after another are known to the relay in
    // that order.
    Player& Online() {
        Player& player = Connecting(server_.Endpoint().port());
        EXPECT_TRUE(Eventually([&] { return player.Network().IsAuthenticated; }));
        return player;
    }

    // Returns with the login only begun. Tests that play the server themselves pass their own
    // port.
    Player& Connecting(int port) {
        Player& player = players_.emplace_back(std::make_unique<TcpTransport>(), players_.size(), port);
        player.LogIn();
        return player;
    }

    /// Runs everyone until the condition holds. The bound is only there to end a test that has failed.
    bool Eventually(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The condition is evaluated once more after the loop, so it has to stay true once it has
        // been true. Conditions that collect events or poll must keep what they got.
        while (!condition() && std::chrono::steady_clock::now() < end) {
            io_.run_for(std::chrono::milliseconds(4));
            for (Player& player : players_) player.app.Step();
        }
        return condition();
    }

    /// The host makes a room and the guest, who found it in the list, joins it.
    bool MeetInARoom(Player& host, Player& guest) {
        host.Network().CreateMatch();
        // Each step waits for the one before: the room must exist before it can be listed, and be
        // listed before the guest knows its name. The final wait is for the host, player 1, to
        // have made itself known to the guest.
        if (!Eventually([&] { return host.Network().IsSocketConnected; })) return false;
        guest.Network().FindMatch();
        if (!Eventually([&] { return !guest.rooms.empty(); })) return false;
        guest.Network().ConnectToMatch(guest.rooms[0].Name);
        return Eventually([&] { return guest.Network().ServerUserID == 1; });
    }

    asio::io_context io_;
    // Port 0 lets the system choose a free one, which Endpoint then tells. The game id is the one
    // that LogIn uses by default.
    RelayServer server_{io_, {asio::ip::address_v4::loopback(), 0}, Settings().game_id};
    // A list, so that references survive both adding players and removing the first.
    std::list<Player> players_;
};

TEST_F(Loopback, ThreePlayersMeetTalkAndOutliveTheirHost) {
    Player& host = Online();
    Player& second = Online();
    Player& third = Online();
    host.Network().CreateMatch();
    ASSERT_TRUE(Eventually([&] { return host.Network().IsSocketConnected; }));
    second.Network().FindMatch();
    ASSERT_TRUE(Eventually([&] { return !second.rooms.empty(); }));
    // One guest at a time, so that second is player 2 and third is player 3.
    for (Player* guest : {&second, &third}) {
        guest->Network().ConnectToMatch(second.rooms[0].Name);
        ASSERT_TRUE(Eventually([&] { return guest->Network().ServerUserID == 1; }));
    }

    // The largest payload that fits: a relay frame adds 18 bytes, which makes 20000. One byte more
    // is refused with an error and never sent.
    const Bytes largest(19982, 0xAB);
    host.Network().SendMess(5, Bytes(19983));
    EXPECT_THAT(host.errors, ElementsAre("Cant Send Message"));
    // About a megabyte is queued, more than goes out at once, with a single case 6 at its end.
    for (int repeat = 0; repeat < 50; ++repeat) host.Network().SendMess(5, largest);
    host.Network().SendMess(6, largest);
    // Destroys the host while its queue is still full, and host must not be used from here on.
    // Since case 6 was queued last, its arrival at the third player shows that the queue was sent
    // before the connection closed.
    players_.pop_front();

    ASSERT_TRUE(Eventually([&] { return second.Network().IsServer && third.Network().ServerUserID == 2; }));
    EXPECT_THAT(third.TakeEvents(), Contains("case 6 from 1")) << "what was queued is sent before closing";
    EXPECT_EQ(third.last_payload, largest);
    EXPECT_FALSE(third.Network().IsServer);
}

/// Frames of a client that never reads, each behind its length, as one flood.
std::vector<std::uint8_t> FloodOf(const std::vector<Bytes>& frames, int repeats) {
    // The login comes first, because the relay has to accept the client before the other frames
    // mean anything.
    std::vector<std::uint8_t> flood = Framed(Message::Of(FrameTag::Authenticate, Settings().game_id, "h", "f", "d"));
    for (int repeat = 0; repeat < repeats; ++repeat) {
        for (const Bytes& frame : frames) {
            const std::vector<std::uint8_t> framed = Framed(frame);
            flood.insert(flood.end(), framed.begin(), framed.end());
        }
    }
    return flood;
}

/// Whether the other side has read all that was written.
bool HasBeenRead(tcp::socket& socket) {
    int unread = 0;
    // Linux reports here how many written bytes are still in the send queue, not yet acknowledged
    // by the other side. A failed call counts as unread.
    return ioctl(socket.native_handle(), SIOCOUTQ, &unread) == 0 && unread == 0;
}

TEST_F(Loopback, NoFloodOfAnotherConnectionThrowsAPlayerOut) {
    // The flood is composed before any answer could be read, so its frames carry a fixed slot.
    constexpr std::uint16_t kSlot = 0;
    constexpr int kRealMessages = 50;
    struct Flood {
        const char* name;
        std::vector<Bytes> frames;
        int repeats;
    };
    Player& host = Online();
    Player& guest = Online();
    ASSERT_TRUE(MeetInARoom(host, guest));
    const std::string room = guest.rooms[0].Name;
    const std::string version = guest.rooms[0].AppVersion;
    const Bytes enter = Message::Of(FrameTag::JoinRoom, room, version);
    const Bytes leave = Message::Of(FrameTag::LeaveRoom, kSlot);
    const Flood floods[] = {
        {"joins and leaves of an outsider", {enter, leave}, 10'000},
        {"broadcasts of a member", {enter, Message::Of(FrameTag::Relay, kSlot, kBroadcastTarget, 5, Bytes{1})}, 20'000},
        {"room lists", {Message::Of(FrameTag::RoomList)}, 20'000},
    };
    for (const Flood& flood : floods) {
        tcp::socket flooder(io_);
        flooder.connect(server_.Endpoint());
        // A blocking write while io_ stands still, so the flood has to fit into the system's
        // socket buffers. The broadcasts, for example, are 20,000 times 23 bytes, or 460,000.
        asio::write(flooder, asio::buffer(FloodOf(flood.frames, flood.repeats)));
        // The games do not run meanwhile, as when a flood comes faster than a frame.
        while (!HasBeenRead(flooder)) io_.run_for(std::chrono::milliseconds(4));
        // Acknowledged bytes may still wait in the relay's receive buffer, so it gets a little
        // longer to work through them.
        io_.run_for(std::chrono::milliseconds(100));
        // Sent to player 1 alone, under case numbers 1000 to 1049, which tell the messages apart
        // and show their order.
        for (int message = 0; message < kRealMessages; ++message) guest.Network().SendMess(1000 + message, Bytes{2}, 1);
        std::vector<std::string> heard;
        const auto real_messages = [&] {
            for (std::string& event : host.TakeEvents()) {
                // Drops the flood's own case 5. The space after the number keeps the filter from
                // matching longer numbers that start with 5.
                if (event.starts_with("case ") && !event.starts_with("case 5 ")) heard.push_back(std::move(event));
            }
            // Collects across calls, so it stays true once all 50 have come.
            return std::ssize(heard) >= kRealMessages;
        };
        ASSERT_TRUE(Eventually(real_messages)) << flood.name;
        for (int message = 0; message < kRealMessages; ++message)
            EXPECT_EQ(heard.at(message), fmt::format("case {} from 2", 1000 + message)) << flood.name;
        // Late delivery is allowed, but neither player may have lost its place in the room.
        EXPECT_TRUE(host.Network().IsSocketConnected && guest.Network().IsSocketConnected) << flood.name;
        EXPECT_THAT(guest.TakeEvents(), testing::Not(Contains("lost"))) << flood.name;
    }
}

/// Reads and forgets whatever has come, without waiting.
void Skim(tcp::socket& socket) {
    std::array<std::uint8_t, 1 << 16> scratch{};
    std::error_code error;
    while (socket.available(error) > 0 && !error) socket.read_some(asio::buffer(scratch), error);
}

TEST_F(Loopback, ARoomOfMembersThatAllSendTheirMostAtOnceThrowsNoPlayerOut) {
    constexpr std::uint16_t kSlot = 0;
    constexpr int kMembers = 10;
    constexpr int kRealMessages = 50;
    Player& host = Online();
    Player& guest = Online();
    ASSERT_TRUE(MeetInARoom(host, guest));
    const std::string room = guest.rooms[0].Name;
    // Each member sends all that it may in a burst: together, more than may wait for one member.
    const Bytes enter = Message::Of(FrameTag::JoinRoom, room, guest.rooms[0].AppVersion);
    // With 800 bytes of payload each frame is 818 bytes long, and each one goes to everybody in
    // the room, so the traffic grows with the number of members.
    const Bytes broadcast = Message::Of(FrameTag::Relay, kSlot, kBroadcastTarget, 5, Bytes(800, 7));
    const int burst = static_cast<int>(RelayLimits().frames_per_second * 4);
    std::list<tcp::socket> members;
    for (int member = 0; member < kMembers; ++member) {
        tcp::socket& socket = members.emplace_back(io_);
        socket.connect(server_.Endpoint());
        asio::write(socket, asio::buffer(FloodOf({enter}, 1)));
        // Gives the relay time to let this member in before the next one connects.
        io_.run_for(std::chrono::milliseconds(20));
    }
    const std::vector<std::uint8_t> flood = FloodOf({broadcast}, burst);
    // A write that waited for space would stop the only thread that also runs the relay and the
    // games. With this, a full socket just returns an error, which is ignored.
    for (tcp::socket& socket : members) socket.non_blocking(true);
    std::vector<std::string> heard;
    const auto flooding_until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (int round = 0; std::chrono::steady_clock::now() < flooding_until; ++round) {
        for (tcp::socket& socket : members) {
            std::error_code full;
            socket.write_some(asio::buffer(flood), full);
            // The members keep reading, so that what the relay sends them does not pile up.
            Skim(socket);
        }
        // The real messages go out about 40 milliseconds into the flood, so they have to make
        // their way through the thick of it.
        if (round == 10) {
            for (int message = 0; message < kRealMessages; ++message)
                guest.Network().SendMess(1000 + message, Bytes{2}, 1);
        }
        io_.run_for(std::chrono::milliseconds(4));
        for (Player& player : players_) player.app.Step();
        for (std::string& event : host.TakeEvents()) {
            // Matches "case 1000" to "case 1049" but not the flood's "case 5".
            if (event.starts_with("case 10")) heard.push_back(std::move(event));
        }
    }
    // The flood has stopped, and whatever is still under way may arrive now. The same vector goes
    // on filling, so the order is checked over both phases.
    ASSERT_TRUE(Eventually([&] {
        for (std::string& event : host.TakeEvents()) {
            if (event.starts_with("case 10")) heard.push_back(std::move(event));
        }
        return std::ssize(heard) >= kRealMessages;
    }));
    for (int message = 0; message < kRealMessages; ++message)
        EXPECT_EQ(heard.at(message), fmt::format("case {} from 2", 1000 + message));
    EXPECT_TRUE(host.Network().IsSocketConnected && guest.Network().IsSocketConnected);
}

TEST_F(Loopback, APingIsAnsweredWithTenBytes) {
    // Four bytes of length, high byte first, and then the 6-byte frame, whose own numbers have the
    // low byte first.
    const Bytes ping = Hex("00000006 CE56 0600 51C3");
    tcp::acceptor listener(io_, {asio::ip::address_v4::loopback(), 0});
    Connecting(listener.local_endpoint().port());
    tcp::socket server(io_);
    Bytes heard(ping.size());
    bool has_heard = false;
    listener.async_accept(server, [&](std::error_code) {
        asio::write(server, asio::buffer(ping));
        // Reads exactly as many bytes as were sent. They must be the answer, so the client may not
        // send anything else before it, not even its login.
        asio::async_read(server, asio::buffer(heard), [&](std::error_code, size_t) { has_heard = true; });
    });
    ASSERT_TRUE(Eventually([&] { return has_heard; }));
    EXPECT_EQ(heard, ping);
}

TEST_F(Loopback, AnAbsentServerIsReported) {
    // Bound, so that nobody else takes the port, but not listening.
    const tcp::socket reserved(io_, {asio::ip::address_v4::loopback(), 0});
    Player& player = Connecting(reserved.local_endpoint().port());
    // LogIn has only begun the attempt. Its refusal comes later, through the transport, and ends
    // the connecting state.
    ASSERT_TRUE(Eventually([&] { return !player.Network().Require<NetworkCore>().IsConnecting(); }));
    EXPECT_THAT(player.TakeEvents(), ElementsAre("failed"));
}

TEST_F(Loopback, AServerThatNeverAnswersIsGivenUpAtTheDeadline) {
    // Once its queue of one is full, a listener leaves further callers without any answer.
    tcp::acceptor busy(io_, {asio::ip::address_v4::loopback(), 0});
    busy.listen(0);
    tcp::socket first_caller(io_);
    first_caller.connect(busy.local_endpoint());

    // A deadline of 50 milliseconds keeps the test short. The transport is used without a player,
    // so the test polls it itself.
    TcpTransport transport(std::chrono::milliseconds(50));
    ASSERT_TRUE(transport.Connect("127.0.0.1", busy.local_endpoint().port()));
    std::optional<TransportEvent> event;
    // Polls only while there is no event. Otherwise the extra evaluation at the end of Eventually
    // would replace the event with an empty result.
    ASSERT_TRUE(Eventually([&] { return event || (event = transport.Poll()); }));
    EXPECT_EQ(event->kind, TransportEvent::Kind::Disconnected);
}

TEST_F(Loopback, TheRelayDropsAPeerThatAnnouncesAnImpossibleLength) {
    // Zero, and 20001, which is one more than the largest frame.
    for (const char* length : {"00000000", "00004E21"}) {
        tcp::socket socket(io_);
        socket.connect(server_.Endpoint());
        asio::write(socket, asio::buffer(Hex(length)));
        Bytes heard;
        bool is_closed = false;
        // Without a stated amount the read goes on until the connection ends, so its completion
        // means that the relay has closed. The frame in heard is what the relay had sent by then.
        asio::async_read(socket, asio::dynamic_buffer(heard), [&](std::error_code, size_t) { is_closed = true; });
        ASSERT_TRUE(Eventually([&] { return is_closed; }));
        EXPECT_EQ(heard, Hex("00000006 CE56 0600 1027"));
    }
}

TEST_F(Loopback, APeerThatStopsReadingIsDropped) {
    tcp::acceptor listener(io_, {asio::ip::address_v4::loopback(), 0});
    tcp::socket deaf(io_);
    deaf.connect(listener.local_endpoint());
    bool has_ended = false;
    // The second callback reports the end of the link. The socket named deaf stays open and never
    // reads, so the end can only come from this side.
    const auto link = FramedSocket::Start(
        listener.accept(), [](const Bytes&) {}, [&] { has_ended = true; });
    EXPECT_TRUE(Eventually([&] {
        // Each round queues a megabyte. Once the system's buffers are full the rest waits in the
        // link, until that is too much and it gives up. Eventually evaluates this once more
        // afterwards, so Send is also called on a link that has ended.
        for (int message = 0; message < 1000; ++message) link->Send(Bytes(1000));
        return has_ended;
    }));
}

}  // namespace
}  // namespace holdout
