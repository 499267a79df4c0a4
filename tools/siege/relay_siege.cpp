#include "tools/siege/relay_siege.h"

#include <fmt/core.h>

#include <algorithm>
#include <thread>

#include "desktop/tcp/framed_socket.h"
#include "engine/device/settings.h"
#include "game/net/message.h"
#include "game/net/room.h"
#include "tests/support/process.h"
#include "tests/support/relay_peer.h"

namespace holdout {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kPatience = 10s;
constexpr auto kRoomName = "siege";
constexpr auto kVersion = "1.0";

/// The number that the relay gave, or none when it refused.
std::optional<int> Join(RelayPeer& peer) {
    peer.Say(Message::Of(FrameTag::JoinRoom, kRoomName, kVersion));
    for (;;) {
        const std::optional<Bytes> frame = peer.Next(kPatience);
        if (!frame) throw std::runtime_error("the relay does not answer a join");
        Message reply{ByteView(*frame)};
        if (reply.Tag() == FrameTag::Refused) return std::nullopt;
        if (reply.Tag() != FrameTag::JoinRoom) continue;
        Room::ReadCharter(reply);
        reply.ReadUshort();
        return reply.ReadInt();
    }
}

Room Listed(RelayPeer& browser) {
    browser.Say(Message::Of(FrameTag::RoomList));
    const Bytes frame = browser.Await(FrameTag::RoomList);
    Message list{ByteView(frame)};
    if (list.ReadCount() != 1) throw std::runtime_error("the room list does not hold the one room");
    return Room::ReadListing(list);
}

}  // namespace

void BesiegeWithJoins() {
    constexpr int kVisits = 50'000;
    constexpr int kBatch = 1000;
    // A leaver's number comes back after a minute, and the relay looks every ten seconds.
    constexpr auto kLongestRest = 80s;
    Process relay({BuiltProgram("holdout-relay"), "--port", "0"});
    const std::string line = relay.ReadLine();
    const int port = std::stoi(line.substr(line.rfind(':') + 1));

    RelayPeer host(port);
    host.Say(Message::Of(FrameTag::CreateRoom, kRoomName, kVersion, "{}", 4, true));
    host.Await(FrameTag::JoinRoom);
    RelayPeer flooder(port);
    int admitted = 0;
    const auto start = Clock::now();
    for (int visit = 0; visit < kVisits; visit += kBatch) {
        for (int one = 0; one < kBatch; ++one) {
            flooder.Say(Message::Of(FrameTag::JoinRoom, kRoomName, kVersion));
            flooder.Say(Message::Of(FrameTag::LeaveRoom, std::uint16_t{0}));
        }
        for (int one = 0; one < kBatch; ++one) {
            const std::optional<Bytes> reply = flooder.Next(kPatience);
            if (!reply) throw std::runtime_error("the relay stopped answering the flood");
            admitted += Message(ByteView(*reply)).Tag() == FrameTag::JoinRoom ? 1 : 0;
        }
        host.Drain();
    }
    const double flood_seconds = std::chrono::duration<double>(Clock::now() - start).count();

    RelayPeer browser(port);
    RelayPeer latecomer(port);
    const Room listed = Listed(browser);
    const bool is_refused = !Join(latecomer);
    fmt::print("join flood: {} joins and leaves from one connection in {:.1f} s, {} admitted\n", kVisits, flood_seconds,
               admitted);
    fmt::print("  then the room is listed {} with {} player(s), and a new join is {}\n",
               listed.IsOpen ? "open" : "closed", listed.PlayersCount, is_refused ? "refused" : "admitted");

    const auto flood_end = Clock::now();
    for (std::optional<int> number; Clock::now() - flood_end < kLongestRest;) {
        std::this_thread::sleep_for(1s);
        for (RelayPeer* peer : {&host, &flooder, &browser}) peer->Drain();
        if ((number = Join(latecomer))) {
            fmt::print("  {:.0f} s after the flood a join is admitted, with number {}\n",
                       std::chrono::duration<double>(Clock::now() - flood_end).count(), *number);
            return;
        }
    }
    fmt::print("  no join is admitted within {} s of the flood\n", kLongestRest.count());
}

}  // namespace holdout
