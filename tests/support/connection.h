#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace holdout {

/// A plain TCP connection to a port of this machine, for a client that behaves as badly as it likes.
class Connection {
public:
    static constexpr const char* kThisMachine = "127.0.0.1";

    /// From an address of this machine; loopback has all of 127.0.0.0/8, so a test can be several machines.
    explicit Connection(int port, const std::string& from = kThisMachine);
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&&) = delete;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// False once the other side has gone.
    bool Send(std::string_view bytes) const;
    /// What arrives within the time, empty once the other side has closed and nothing is left.
    std::optional<std::string> Receive(std::chrono::milliseconds patience) const;
    /// True once the other side has closed; what it sent before is dropped.
    bool IsClosed() const;

private:
    int socket_ = -1;
};

}  // namespace holdout
