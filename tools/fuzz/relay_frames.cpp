// The relay's frame reader: whatever its peers send, it stays whole, and every frame it sends can be read.

#include <set>

#include "engine/device/transport.h"
#include "servers/relay/relay.h"
#include "tools/fuzz/records.h"

namespace holdout {
namespace {

constexpr PeerId kPeers = 4;
/// A check number, the length and the tag.
constexpr std::size_t kHeaderSize = 6;

class CheckedLinks final : public RelayLinks {
public:
    std::set<PeerId> closed;

    void Send(PeerId /*peer*/, const Bytes& frame) override {
        Require(frame.size() <= Transport::kMaxMessageSize, "The relay sent a frame too long to travel");
        Require(frame.size() >= kHeaderSize && (frame[2] | frame[3] << 8) == static_cast<int>(frame.size()),
                "The relay sent a frame whose length is wrong");
    }
    void Close(PeerId peer) override { closed.insert(peer); }
};

}  // namespace
}  // namespace holdout

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace holdout;
    CheckedLinks links;
    Relay relay(links);
    PeerId next = 1;
    PeerId peers[kPeers];
    for (PeerId& peer : peers) relay.OnConnected(peer = next++);

    Records records(data, size);
    while (const auto record = records.Next()) {
        PeerId& peer = peers[record->tag % kPeers];
        switch (record->tag / kPeers % 4) {
            case 0:
            case 1:
                relay.OnFrame(peer, record->bytes);
                break;
            case 2:
                relay.OnDisconnected(peer);
                relay.OnConnected(peer = next++);
                break;
            default:
                relay.Ping();
                relay.Renew();
        }
        // The server learns that a connection it closed has ended, and someone else connects.
        for (PeerId& other : peers) {
            if (!links.closed.contains(other)) continue;
            relay.OnDisconnected(other);
            relay.OnConnected(other = next++);
        }
        links.closed.clear();
    }
    return 0;
}
