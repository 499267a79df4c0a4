#include "servers/web/deadline_server.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string_view>

namespace holdout {
namespace {

using Clock = std::chrono::steady_clock;

/// The blank line that ends a request's head.
constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::size_t kReadAhead = 4096;
/// Far more than the game's requests hold. Each short line of a head costs the server many times its size, so a
/// head without end would take its memory within the deadline.
constexpr std::size_t kLongestHead = std::size_t{16} << 10U;

/// True once the socket is ready for one of the events, false when the deadline passes first.
bool AwaitReady(socket_t socket, short events, Clock::time_point deadline) {
    pollfd waiting{.fd = socket, .events = events, .revents = 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

void NameOf(const sockaddr_storage& address, socklen_t size, std::string& ip, int& port) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), size, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

/// One connection, read through a buffer of its own, whose deadline starts again when the head is over and
/// when the answer begins.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, std::chrono::milliseconds allowance)
        : socket_(socket), allowance_(allowance), deadline_(Clock::now() + allowance) {}

    bool is_readable() const override { return begin_ < end_ || AwaitReady(socket_, POLLIN, deadline_); }

    bool is_writable() const override { return AwaitReady(socket_, POLLOUT, AnswerDeadline()); }

    ssize_t read(char* bytes, size_t size) override {
        if (head_size_ > kLongestHead) return -1;
        if (begin_ == end_) {
            if (!AwaitReady(socket_, POLLIN, deadline_)) return -1;
            const ssize_t received = recv(socket_, buffer_.data(), buffer_.size(), 0);
            if (received <= 0) return received;
            begin_ = 0;
            end_ = static_cast<std::size_t>(received);
        }
        const std::size_t count = std::min(size, end_ - begin_);
        for (std::size_t at = 0; at < count; ++at) Watch(bytes[at] = buffer_[begin_ + at]);
        begin_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!AwaitReady(socket_, POLLOUT, AnswerDeadline())) return -1;
        return send(socket_, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Name(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Name(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    /// Measures the head, and gives the body a deadline of its own once the head has ended.
    void Watch(char byte) {
        if (matched_ == kEndOfHead.size()) return;
        ++head_size_;
        matched_ = byte == kEndOfHead[matched_] ? matched_ + 1 : static_cast<std::size_t>(byte == kEndOfHead[0]);
        if (matched_ == kEndOfHead.size()) deadline_ = Clock::now() + allowance_;
    }

    Clock::time_point AnswerDeadline() const {
        if (!answer_deadline_) answer_deadline_ = Clock::now() + allowance_;
        return *answer_deadline_;
    }

    void Name(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (get(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0) NameOf(address, size, ip, port);
    }

    socket_t socket_;
    std::chrono::milliseconds allowance_;
    Clock::time_point deadline_;
    mutable std::optional<Clock::time_point> answer_deadline_;
    std::array<char, kReadAhead> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::size_t matched_ = 0;
    std::size_t head_size_ = 0;
};

/// Hands each accepted connection on at once, on the thread that accepted it.
class Handover final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

std::string AddressOf(socket_t socket) {
    std::string ip;
    int port = 0;
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0) NameOf(address, size, ip, port);
    return ip;
}

void Hangup(socket_t socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace

DeadlineServer::DeadlineServer(const Limits& limits)
    : allowance_(limits.allowance), connections_(limits.connections_per_address), workers_(limits.workers) {
    new_task_queue = [] { return new Handover; };
}

DeadlineServer::~DeadlineServer() { workers_.shutdown(); }

void DeadlineServer::WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

bool DeadlineServer::process_and_close_socket(socket_t socket) {
    std::string address = AddressOf(socket);
    if (!connections_.Take(address)) {
        Hangup(socket);
        return false;
    }
    workers_.enqueue([this, socket, address = std::move(address)] {
        Serve(socket);
        connections_.GiveBack(address);
    });
    return true;
}

void DeadlineServer::Serve(socket_t socket) {
    DeadlineStream stream(socket, allowance_);
    bool closed = false;
    process_request(stream, true, closed, {});
    Hangup(socket);
}

}  // namespace holdout
