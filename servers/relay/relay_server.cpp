#include "servers/relay/relay_server.h"

#include "desktop/tcp/framed_socket.h"

namespace holdout {
namespace {

/// Accepting fails while the process is out of file descriptors; trying again at once would only spin.
constexpr std::chrono::milliseconds kAcceptRetryDelay{200};

}  // namespace

RelayServer::RelayServer(asio::io_context& io, const asio::ip::tcp::endpoint& endpoint, std::string game_id)
    : relay_(*this, std::move(game_id)), acceptor_(io, endpoint), ping_timer_(io), retry_timer_(io) {
    Accept();
    SchedulePing();
}

void RelayServer::Send(PeerId peer, const Bytes& frame) { sockets_.at(peer)->Send(frame); }

void RelayServer::Close(PeerId peer) { sockets_.extract(peer).mapped()->Close(); }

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

void RelayServer::Admit(asio::ip::tcp::socket socket) {
    const PeerId peer = next_peer_++;
    sockets_[peer] = FramedSocket::Start(
        std::move(socket), [this, peer](Bytes frame) { relay_.OnFrame(peer, frame); },
        [this, peer] {
            relay_.OnDisconnected(peer);
            sockets_.erase(peer);
        });
    relay_.OnConnected(peer);
}

void RelayServer::SchedulePing() {
    ping_timer_.expires_after(Relay::kPingInterval);
    ping_timer_.async_wait([this](std::error_code) {
        relay_.Ping();
        SchedulePing();
    });
}

}  // namespace holdout
