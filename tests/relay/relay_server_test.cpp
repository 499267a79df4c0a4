#include <gmock/gmock.h>

#include <list>

#include "game/net/room.h"
#include "tests/support/process.h"
#include "tests/support/relay_peer.h"

namespace holdout {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20U;
constexpr std::uint16_t kFirstSlot = 0;

/// The relay as a program of its own, on a free port, started by `launcher` if there is one.
class RelayProgram {
public:
    explicit RelayProgram(const std::vector<std::string>& options, std::vector<std::string> launcher = {})
        : process_(Command(options, std::move(launcher))) {}

    int Port() { return port_; }
    pid_t Id() const { return process_.Id(); }

private:
    static std::vector<std::string> Command(const std::vector<std::string>& options, std::vector<std::string> command) {
        command.insert(command.end(), {BuiltProgram("holdout-relay"), "--port", "0"});
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    Process process_;
    int port_ = [this] {
        const std::string line = process_.ReadLine();
        return std::stoi(line.substr(line.rfind(':') + 1));
    }();
};

TEST(RelayProgram, LetsGoOfAMemberThatDoesNotReadAndGivesBackWhatWaitedForIt) {
    constexpr int kDeafMembers = 10;
    constexpr int kBroadcasts = 1000;
    // Without limits on what the sender may send, only what waits for each member bounds the relay.
    RelayProgram relay({"--frames-per-second", "1000000", "--bytes-per-second", "1000000000"});
    RelayPeer sender(relay.Port());
    sender.Say(Message::Of(FrameTag::CreateRoom, "room", "1.0", "{}", kDeafMembers + 1, true));
    sender.Await(FrameTag::JoinRoom);
    std::list<RelayPeer> deaf;
    for (int member = 0; member < kDeafMembers; ++member) {
        deaf.emplace_back(relay.Port()).Say(Message::Of(FrameTag::JoinRoom, "room", "1.0"));
        deaf.back().Await(FrameTag::JoinRoom);
    }
    sender.Drain();
    const std::size_t before = MemoryFigure(relay.Id(), "VmRSS");
    ForgetPeak(relay.Id());

    const Bytes largest = Message::Of(FrameTag::Relay, kFirstSlot, kBroadcastTarget, 5, Bytes(19'000));
    for (int broadcast = 0; broadcast < kBroadcasts; ++broadcast) sender.Say(largest);
    for (int member = 0; member < kDeafMembers; ++member) sender.Await(FrameTag::PlayerLeft);
    EXPECT_TRUE(std::ranges::all_of(deaf, &RelayPeer::IsClosed));
    if (!kFreedMemoryIsKept) {
        EXPECT_LT(MemoryFigure(relay.Id(), "VmHWM"), before + 64 * kMegabyte);
        EXPECT_TRUE(Eventually([&] { return MemoryFigure(relay.Id(), "VmRSS") < before + 8 * kMegabyte; }));
    }
}

TEST(RelayProgram, OneAddressCannotTakeEveryConnectionFromOthers) {
    constexpr int kCrowd = 100;
    // The usual limit of open files, but lower, so that a crowd reaches it soon.
    RelayProgram relay({}, {"prlimit", "--nofile=64:4096"});
    std::vector<Connection> crowd;
    for (int client = 0; client < kCrowd; ++client) crowd.emplace_back(relay.Port());
    EXPECT_NO_THROW(RelayPeer(relay.Port(), "127.0.0.2"));
}

}  // namespace
}  // namespace holdout
