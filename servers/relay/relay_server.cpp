#include "servers/relay/relay_server.h"

#include <malloc.h>

#include "desktop/tcp/framed_socket.h"

namespace holdout {
namespace {

/// Accepting fails while the process is out of file descriptors; trying again at once would only spin.
constexpr std::chrono::milliseconds kAcceptRetryDelay{200};
constexpr std::chrono::seconds kRenewalInterval{1};

}  // namespace

RelayServer::RelayServer(asio::io_context& io, const asio::ip::tcp::endpoint& endpoint, std::string game_id,
                         RelayServerLimits limits)
    : relay_(*this, std::move(game_id), limits.per_connection),
      acceptor_(io, endpoint),
      ping_timer_(io),
      renewal_timer_(io),
      retry_timer_(io),
      connections_(limits.connections_per_address) {
    Accept();
    SchedulePing();
    ScheduleRenewal();
}

void RelayServer::Send(PeerId peer, const Bytes& frame) { links_.at(peer).socket->Send(frame); }

void RelayServer::Close(PeerId peer) {
    links_.at(peer).socket->Close();
    Forget(peer);
}

void RelayServer::Accept() {
    acceptor_.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
        if (!error) {
            Admit(std::move(socket));
            return Accept();
        }
        retry_timer_.expires_after(kAcceptRetryDelay);
        retry_timer_.async_wait([this](std::error_code) { Accept(); });
    });
}

/// One address with more connections than a party could want is turned away at once, so that it cannot take
/// every file the relay may open.
void RelayServer::Admit(asio::ip::tcp::socket socket) {
    std::error_code error;
    const std::string address = socket.remote_endpoint(error).address().to_string();
    if (error || !connections_.Take(address)) return;
    const PeerId peer = next_peer_++;
    links_[peer] = {FramedSocket::Start(
                        std::move(socket), [this, peer](Bytes frame) { relay_.OnFrame(peer, frame); },
                        [this, peer] {
                            relay_.OnDisconnected(peer);
                            Forget(peer);
                        }),
                    address};
    relay_.OnConnected(peer);
}

void RelayServer::Forget(PeerId peer) {
    const auto link = links_.find(peer);
    if (link == links_.end()) return;
    connections_.GiveBack(link->second.address);
    links_.erase(link);
}

/// The copies of what was waiting for a peer that has gone are scattered through the heap; trimming gives their
/// pages back to the system.
void RelayServer::SchedulePing() {
    ping_timer_.expires_after(Relay::kPingInterval);
    ping_timer_.async_wait([this](std::error_code) {
        relay_.Ping();
        malloc_trim(0);
        SchedulePing();
    });
}

void RelayServer::ScheduleRenewal() {
    renewal_timer_.expires_after(kRenewalInterval);
    renewal_timer_.async_wait([this](std::error_code) {
        relay_.Renew();
        ScheduleRenewal();
    });
}

}  // namespace holdout
