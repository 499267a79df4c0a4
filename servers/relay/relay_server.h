#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <map>
#include <memory>

#include "servers/address_quota.h"
#include "servers/relay/relay.h"

namespace holdout {

class FramedSocket;

/// What the relay lets one connection, and one address, have.
struct RelayServerLimits {
    RelayLimits per_connection;
    /// A party of twelve behind one router, each perhaps with a connection that has not yet timed out, stays well
    /// below it.
    int connections_per_address = 64;
};

/// The relay on TCP. It works while its `io` runs, which must be on one thread.
class RelayServer : private RelayLinks {
public:
    /// Throws std::system_error when it cannot listen there. Port 0 picks a free one.
    RelayServer(asio::io_context& io, const asio::ip::tcp::endpoint& endpoint, std::string game_id,
                RelayServerLimits limits = {});

    asio::ip::tcp::endpoint Endpoint() const { return acceptor_.local_endpoint(); }

private:
    struct Link {
        std::shared_ptr<FramedSocket> socket;
        std::string address;
    };

    void Send(PeerId peer, const Bytes& frame) override;
    void Close(PeerId peer) override;

    void Accept();
    void Admit(asio::ip::tcp::socket socket);
    void Forget(PeerId peer);
    void SchedulePing();
    void ScheduleRenewal();

    Relay relay_;
    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer ping_timer_;
    asio::steady_timer renewal_timer_;
    asio::steady_timer retry_timer_;
    std::map<PeerId, Link> links_;
    AddressQuota connections_;
    PeerId next_peer_ = 1;
};

}  // namespace holdout
