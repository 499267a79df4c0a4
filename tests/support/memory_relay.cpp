/*
 * Joins the real Relay to in-memory transports through queues of timed events, with no sockets or
 * threads. Each peer has a lane up to the relay and one down to the client; an event is pushed
 * with the frame at which it is due. Sending only queues: the relay gets its events in Deliver,
 * which runs on each Step and whenever a client polls. Clients share ownership of the network, so
 * it lives as long as the last of them.
 */
#include "tests/support/memory_relay.h"

#include <algorithm>
#include <deque>
#include <map>
#include <random>

#include "servers/relay/relay.h"

namespace holdout {
namespace {

using Kind = TransportEvent::Kind;

constexpr std::int64_t kFramesInASecond = 60;
constexpr std::int64_t kFramesBetweenPings = Relay::kPingInterval.count() * kFramesInASecond;

/// One direction of a connection. An event that is late holds back those behind it.
class Lane {
public:
    void Push(TransportEvent event, std::int64_t due) { events_.emplace_back(due, std::move(event)); }

    std::optional<TransportEvent> Pop(std::int64_t now) {
        // Only the front is looked at: with events due at frames 9 and 4, in that order, nothing
        // comes out at 4 and both do at 9.
        if (events_.empty() || events_.front().first > now) return std::nullopt;
        TransportEvent event = std::move(events_.front().second);
        events_.pop_front();
        return event;
    }

private:
    std::deque<std::pair<std::int64_t, TransportEvent>> events_;
};

}  // namespace

class MemoryRelay::Network : private RelayLinks {
public:
    explicit Network(std::uint32_t seed) : random_(seed) {}

    bool is_listening = true;
    std::uniform_int_distribution<int> delay{0, 0};

    PeerId Open() {
        const PeerId peer = next_peer_++;
        // A refused attempt gets a peer and a lane too, so the client learns of it by polling.
        // Connected is queued before the relay hears of the peer, so whatever the relay sends in
        // reply comes behind it.
        ToClient(peer, {is_listening ? Kind::Connected : Kind::Disconnected, {}});
        if (is_listening) relay_.OnConnected(peer);
        return peer;
    }

    void ToRelay(PeerId peer, TransportEvent event) { up_[peer].Push(std::move(event), now_ + delay(random_)); }

    std::optional<TransportEvent> Receive(PeerId peer) {
        // Without a delay, what another client has just sent passes through the relay and can be
        // returned by this same call.
        Deliver();
        return down_[peer].Pop(now_);
    }

    void Step() {
        if (++now_ % kFramesInASecond == 0) relay_.Renew();
        if (now_ % kFramesBetweenPings == 0) relay_.Ping();
        Deliver();
    }

    void Cut(PeerId peer) {
        // The order matters: dropping the lane up loses what the relay has not had, and dropping
        // the lane down after telling the relay also loses what it may send in response. Close
        // then leaves Disconnected as the only event in a new lane.
        up_.erase(peer);
        relay_.OnDisconnected(peer);
        down_.erase(peer);
        Close(peer);
    }

private:
    void Send(PeerId peer, const Bytes& frame) override { ToClient(peer, {Kind::Data, frame}); }
    void Close(PeerId peer) override { ToClient(peer, {Kind::Disconnected, {}}); }

    void ToClient(PeerId peer, TransportEvent event) { down_[peer].Push(std::move(event), now_ + delay(random_)); }

    void Deliver() {
        for (auto& [peer, lane] : up_) {
            // The relay's answers go into the lanes down, so the map being walked here does not
            // change.
            while (const auto event = lane.Pop(now_)) {
                event->kind == Kind::Data ? relay_.OnFrame(peer, event->data) : relay_.OnDisconnected(peer);
            }
        }
    }

    Relay relay_{*this};
    std::mt19937 random_;
    std::map<PeerId, Lane> up_;
    std::map<PeerId, Lane> down_;
    std::int64_t now_ = 0;
    PeerId next_peer_ = 1;
};

class MemoryRelay::Client final : public Transport {
public:
    explicit Client(std::shared_ptr<Network> network) : network_(std::move(network)) {}
    ~Client() override { Disconnect(); }

    std::optional<PeerId> Peer() const { return peer_; }

    bool Connect(const std::string&, int) override {
        if (peer_) return false;
        peer_ = network_->Open();
        return true;
    }

    void Disconnect() override {
        // Queued behind earlier messages, so the relay still gets those first, while this client
        // forgets the peer at once.
        if (peer_) network_->ToRelay(*peer_, {Kind::Disconnected, {}});
        peer_.reset();
        is_connected_ = false;
    }

    bool IsConnected() const override { return is_connected_; }

    void Send(ByteView message) override {
        if (is_connected_) network_->ToRelay(*peer_, {Kind::Data, Bytes(message.begin(), message.end())});
    }

    std::optional<TransportEvent> Poll() override {
        std::optional<TransportEvent> event = peer_ ? network_->Receive(*peer_) : std::nullopt;
        if (event) is_connected_ = event->kind != Kind::Disconnected;
        // Forgetting the peer is what lets Connect be called again after a refusal or a break.
        if (event && !is_connected_) peer_.reset();
        return event;
    }

private:
    std::shared_ptr<Network> network_;
    std::optional<PeerId> peer_;
    bool is_connected_ = false;
};

MemoryRelay::MemoryRelay(std::uint32_t seed) : network_(std::make_shared<Network>(seed)) {}

std::unique_ptr<Transport> MemoryRelay::NewTransport() { return std::make_unique<Client>(network_); }

void MemoryRelay::SetDelay(int least, int most) { network_->delay = std::uniform_int_distribution(least, most); }

void MemoryRelay::SetListening(bool is_listening) { network_->is_listening = is_listening; }

void MemoryRelay::Step() { network_->Step(); }

void MemoryRelay::Cut(const Transport& transport) {
    // The cast throws std::bad_cast for another kind of transport; a client without a peer is left
    // as it is.
    if (const auto peer = dynamic_cast<const Client&>(transport).Peer()) network_->Cut(*peer);
}

}  // namespace holdout
