/*
 * Opens a TCP socket from a chosen local address to a port on loopback and moves raw bytes over
 * it. The object owns the descriptor: a move leaves -1 behind, which the destructor skips. Nothing
 * is framed, so one Receive may bring part of a message or several at once.
 */
#include "tests/support/connection.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <utility>

namespace holdout {

Connection::Connection(int port, const std::string& from) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Port 0 lets the system pick one; binding before connecting decides which address the server
    // sees.
    sockaddr_in own{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    if (socket_ < 0 || inet_pton(AF_INET, from.c_str(), &own.sin_addr) != 1 ||
        bind(socket_, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0 ||
        connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0)
        throw std::runtime_error(fmt::format("cannot connect to port {}", port));
}

Connection::Connection(Connection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}

Connection::~Connection() {
    if (socket_ >= 0) close(socket_);
}

bool Connection::Send(std::string_view bytes) const {
    while (!bytes.empty()) {
        // May take only some of the bytes, hence the loop. Without MSG_NOSIGNAL a closed peer
        // would end the test program with SIGPIPE.
        const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::optional<std::string> Connection::Receive(std::chrono::milliseconds patience) const {
    pollfd waiting{.fd = socket_, .events = POLLIN, .revents = 0};
    if (poll(&waiting, 1, static_cast<int>(patience.count())) <= 0) return std::nullopt;
    std::array<char, 1 << 16> bytes{};
    const ssize_t received = recv(socket_, bytes.data(), bytes.size(), 0);
    return received > 0 ? std::string(bytes.data(), static_cast<std::size_t>(received)) : std::string();
}

bool Connection::IsClosed() const {
    std::array<char, 512> bytes{};
    for (;;) {
        const ssize_t received = recv(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (received > 0) continue;
        // Zero is an orderly end and EAGAIN an open connection with nothing to read; another
        // error, such as a reset, counts as closed.
        return received == 0 || errno != EAGAIN;
    }
}

}  // namespace holdout
