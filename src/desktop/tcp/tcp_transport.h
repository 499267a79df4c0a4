#pragma once

#include <chrono>
#include <memory>

#include "engine/device/transport.h"

namespace holdout {

/// The transport over TCP. A thread of its own connects, sends and receives.
class TcpTransport final : public Transport {
public:
    static constexpr std::chrono::seconds kConnectDeadline{10};

    explicit TcpTransport(std::chrono::milliseconds connect_deadline = kConnectDeadline);
    /// Waits, briefly, for what is still queued to be sent.
    ~TcpTransport() override;

    bool Connect(const std::string& host, int port) override;
    void Disconnect() override;
    bool IsConnected() const override { return is_connected_; }
    void Send(std::span<const std::uint8_t> message) override;
    std::optional<TransportEvent> Poll() override;

private:
    class Connection;
    struct Worker;

    std::chrono::milliseconds connect_deadline_;
    /// Made at the first Connect, so a game played alone has no network thread.
    std::unique_ptr<Worker> worker_;
    std::shared_ptr<Connection> connection_;
    bool is_connected_ = false;
};

}  // namespace holdout
