#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <map>
#include <memory>

#include "servers/relay/relay.h"

namespace holdout {

class FramedSocket;

/// The relay on TCP. It works while its `io` runs, which must be on one thread.
class RelayServer : private RelayLinks {
public:
    /// Throws std::system_error when it cannot listen there. Port 0 picks a free one.
    RelayServer(asio::io_context& io, const asio::ip::tcp::endpoint& endpoint, std::string game_id);

    asio::ip::tcp::endpoint Endpoint() const { return acceptor_.local_endpoint(); }

private:
    void Send(PeerId peer, const Bytes& frame) override;
    void Close(PeerId peer) override;

    void Accept();
    void Admit(asio::ip::tcp::socket socket);
    void SchedulePing();

    Relay relay_;
    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer ping_timer_;
    asio::steady_timer retry_timer_;
    std::map<PeerId, std::shared_ptr<FramedSocket>> sockets_;
    PeerId next_peer_ = 1;
};

}  // namespace holdout
