#include "tools/siege/relay_siege.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <list>
#include <thread>

#include "desktop/tcp/framed_socket.h"
#include "engine/device/settings.h"
#include "game/net/message.h"
#include "game/net/room.h"
#include "tests/support/relay_peer.h"
#include "tools/siege/measures.h"

namespace holdout {
namespace {

using namespace std::chrono_literals;

constexpr auto kRoomName = "siege";
constexpr auto kVersion = "1.0";
constexpr std::uint16_t kSlot = 0;
/// The relay trims its memory each time it pings.
constexpr auto kPingAndMore = 11s;

/// The relay as a program of its own on a free port, started by `launcher` if there is one.
class RelayUnderSiege {
public:
    explicit RelayUnderSiege(std::vector<std::string> launcher = {}) : relay_(Command(std::move(launcher))) {}

    int Port() const { return port_; }
    pid_t Id() const { return relay_.Id(); }

private:
    static std::vector<std::string> Command(std::vector<std::string> command) {
        command.insert(command.end(), {BuiltProgram("holdout-relay"), "--port", "0"});
        return command;
    }

    Process relay_;
    int port_ = PortIn(relay_.ReadLine());
};

std::string Framing(const Bytes& frame) {
    const Bytes framed = Framed(frame);
    return {framed.begin(), framed.end()};
}

/// A client that logs in and then sends what it is told without ever reading.
Connection Flooder(int port, const std::string& from = Connection::kThisMachine) {
    Connection flooder(port, from);
    flooder.Send(Framing(Message::Of(FrameTag::Authenticate, Settings().game_id, "hash", "flood", "device")));
    return flooder;
}

std::string FloodOf(const std::vector<Bytes>& frames, int repeats) {
    std::string flood;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        for (const Bytes& frame : frames) flood += Framing(frame);
    }
    return flood;
}

RelayPeer& HostOfARoom(std::list<RelayPeer>& peers, int port, int size, const std::string& name = kRoomName,
                       const std::string& game_mode = "{}") {
    RelayPeer& host = peers.emplace_back(port);
    host.Say(Message::Of(FrameTag::CreateRoom, name, kVersion, game_mode, size, true));
    host.Await(FrameTag::JoinRoom);
    return host;
}

RelayPeer& Member(std::list<RelayPeer>& peers, int port) {
    RelayPeer& member = peers.emplace_back(port);
    member.Say(Message::Of(FrameTag::JoinRoom, kRoomName, kVersion));
    member.Await(FrameTag::JoinRoom);
    return member;
}

/// What reached the host while an outsider or a member flooded, and whether a guest's own messages came through.
struct HostsView {
    int flood_frames = 0;
    int real_messages = 0;
    bool in_order = true;
};

HostsView Watch(RelayPeer& host, int real_messages) {
    constexpr auto kQuiet = 2s;
    constexpr int kFirstCase = 1000;
    HostsView view;
    while (std::optional<Bytes> frame = host.Next(kQuiet)) {
        Message message{ByteView(*frame)};
        const int case_number = message.Tag() == FrameTag::Relay ? message.ReadInt() : 0;
        if (case_number < kFirstCase) {
            ++view.flood_frames;
            continue;
        }
        view.in_order = view.in_order && case_number == kFirstCase + view.real_messages;
        ++view.real_messages;
    }
    view.in_order = view.in_order && view.real_messages == real_messages;
    return view;
}

void FloodTheRoom(const char* name, const std::vector<Bytes>& frames, int repeats) {
    constexpr int kRealMessages = 50;
    const RelayUnderSiege relay;
    std::list<RelayPeer> peers;
    RelayPeer& host = HostOfARoom(peers, relay.Port(), 12);
    RelayPeer& guest = Member(peers, relay.Port());
    host.Drain();
    const Connection flooder = Flooder(relay.Port());
    const auto start = SiegeClock::now();
    std::jthread flood([&] { flooder.Send(FloodOf(frames, repeats)); });
    for (int message = 0; message < kRealMessages; ++message)
        guest.Say(Message::Of(FrameTag::Relay, kSlot, kBroadcastTarget, 1000 + message, Bytes{2}));
    const HostsView view = Watch(host, kRealMessages);
    flood.join();
    fmt::print("{}: {} from one connection in {:.1f} s\n", name, repeats, MillisecondsSince(start) / 1000);
    fmt::print("  the host was sent {} frames of it, {} of the guest's {} messages{}, and is {}\n", view.flood_frames,
               view.real_messages, kRealMessages, view.in_order ? " in order" : " (not all, or out of order)",
               host.IsClosed() ? "let go" : "still there");
}

}  // namespace

void BesiegeWithRoomFloods() {
    const Bytes enter = Message::Of(FrameTag::JoinRoom, kRoomName, kVersion);
    FloodTheRoom("joins and leaves of an outsider", {enter, Message::Of(FrameTag::LeaveRoom, kSlot)}, 10'000);
    FloodTheRoom("one-byte broadcasts of a member",
                 {enter, Message::Of(FrameTag::Relay, kSlot, kBroadcastTarget, 5, Bytes{1})}, 20'000);
}

void BesiegeWithDeafMembers() {
    constexpr int kDeaf = 11;
    constexpr auto kFlood = 8s;
    const RelayUnderSiege relay;
    std::list<RelayPeer> peers;
    RelayPeer& sender = HostOfARoom(peers, relay.Port(), kDeaf + 1);
    for (int member = 0; member < kDeaf; ++member) Member(peers, relay.Port());
    sender.Drain();
    const MemoryWatch memory(relay.Id());
    const Bytes broadcast = Message::Of(FrameTag::Relay, kSlot, kBroadcastTarget, 5, Bytes(19'000));
    int sent = 0;
    for (const auto start = SiegeClock::now(); SiegeClock::now() - start < kFlood; ++sent) {
        sender.Drain();
        if (!sender.Say(broadcast)) break;
    }
    const auto let_go =
        std::ranges::count_if(peers, [&](const RelayPeer& peer) { return &peer != &sender && peer.IsClosed(); });
    fmt::print("deaf members: one member sends {} broadcasts of 19 KB in {} s to {} that never read\n", sent,
               kFlood.count(), kDeaf);
    fmt::print("  {} of them let go; memory {}", let_go, memory.Peak());
    peers.clear();
    std::this_thread::sleep_for(kPingAndMore);
    fmt::print(", {} once all have gone\n", memory.Now());
}

void BesiegeWithUnreadLists() {
    constexpr int kRooms = 19;
    constexpr int kReaders = 2;
    constexpr auto kFlood = 8s;
    const RelayUnderSiege relay;
    std::list<RelayPeer> hosts;
    for (int room = 0; room < kRooms; ++room)
        HostOfARoom(hosts, relay.Port(), 4, std::to_string(room), std::string(1000, ' '));
    const MemoryWatch memory(relay.Id());
    std::list<Connection> askers;
    for (int asker = 0; asker < kReaders; ++asker) askers.push_back(Flooder(relay.Port()));
    const std::string ask = FloodOf({Message::Of(FrameTag::RoomList)}, 100);
    for (const auto start = SiegeClock::now(); SiegeClock::now() - start < kFlood;) {
        for (Connection& asker : askers) asker.Send(ask);
        for (RelayPeer& host : hosts) host.Drain();
    }
    fmt::print("unread room lists: {} connections ask for a list of {} rooms for {} s and never read\n", kReaders,
               kRooms, kFlood.count());
    fmt::print("  memory {}", memory.Peak());
    askers.clear();
    for (auto waited = 0s; waited < kPingAndMore; waited += 1s) {
        std::this_thread::sleep_for(1s);
        for (RelayPeer& host : hosts) host.Drain();
    }
    fmt::print(", {} after they left\n", memory.Now());
}

void BesiegeWithACrowd() {
    constexpr int kCrowd = 1020;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // The usual limit of open files on a Debian system.
    const RelayUnderSiege relay({"prlimit", fmt::format("--nofile=1024:{}", files.rlim_max)});
    std::vector<Connection> crowd;
    for (int client = 0; client < kCrowd; ++client) crowd.push_back(Flooder(relay.Port()));
    std::this_thread::sleep_for(1s);
    const auto admitted = std::ranges::count_if(crowd, [](const Connection& client) { return !client.IsClosed(); });
    std::string newcomer;
    try {
        const RelayPeer logged_in(relay.Port(), "127.0.0.2");
        newcomer = "logs in";
    } catch (const std::exception& failure) {
        newcomer = failure.what();
    }
    fmt::print("crowd: {} connections from one address, {} of them kept; a newcomer from another: {}\n", kCrowd,
               admitted, newcomer);
}

}  // namespace holdout
