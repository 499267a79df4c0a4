/*
 * Carries messages between the game's thread and a network thread that owns the sockets. The
 * game's calls cross over as tasks posted to the io_context and run in the order they were posted.
 * Results come back through a queue under a mutex, from which Poll takes one event at a time.
 * Sending works only after Poll has handed out Connected, so the game has to keep polling.
 */
#include "desktop/tcp/tcp_transport.h"

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <future>
#include <mutex>
#include <utility>

#include "desktop/tcp/framed_socket.h"

namespace holdout {

using asio::ip::tcp;
using Kind = TransportEvent::Kind;

/// The network thread.
struct TcpTransport::Worker {
    static constexpr std::chrono::seconds kTimeToFinish{1};

    // Without the guard, run returns once no work is left, so a closing connection gets up to a
    // second to finish before stop cuts it off. The future comes from std::async, so its
    // destructor still waits for the thread.
    ~Worker() {
        guard.reset();
        finished.wait_for(kTimeToFinish);
        io.stop();
    }

    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> guard = asio::make_work_guard(io);
    // Declared last, because the thread starts here and needs io and the guard to exist already.
    std::future<void> finished = std::async(std::launch::async, [this] { io.run(); });
};

/// One attempt to connect, and the connection that comes of it. Each has its own queue of events, so
/// a late event of an abandoned one never reaches the game. All but TakeEvent runs on the network thread.
class TcpTransport::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(asio::io_context& io) : resolver_(io), socket_(io), deadline_(io) {}

    void Open(const std::string& host, int port, std::chrono::milliseconds deadline) {
        deadline_.expires_after(deadline);
        deadline_.async_wait([self = shared_from_this()](std::error_code cancelled) {
            if (!cancelled && !self->framed_) self->End();
        });
        resolver_.async_resolve(host, std::to_string(port), [self = shared_from_this()](auto error, auto addresses) {
            // A lookup that finished just before the cancel still reports success; going on would
            // open the socket again after End closed it.
            if (error || self->has_ended_) return self->End();
            asio::async_connect(self->socket_, addresses, [self](auto failure, auto) { self->OnOpened(failure); });
        });
    }

    void Send(std::span<const std::uint8_t> message) {
        if (framed_) framed_->Send(message);
    }

    void End() {
        if (std::exchange(has_ended_, true)) return;
        std::error_code ignored;
        deadline_.cancel();
        resolver_.cancel();
        socket_.close(ignored);
        // The handlers inside framed_ hold this connection, so letting go of it here also breaks
        // the cycle that would keep both alive.
        if (framed_) std::exchange(framed_, nullptr)->Close();
        Report({Kind::Disconnected, {}});
    }

    std::optional<TransportEvent> TakeEvent() {
        const std::scoped_lock lock(mutex_);
        if (events_.empty()) return std::nullopt;
        TransportEvent event = std::move(events_.front());
        events_.pop_front();
        // Reading resumes at half the limit, not just below it, so that it does not stop and start
        // around every message. The network thread owns framed_, so ReadOn is posted there.
        if (is_held_ && events_.size() <= kMaxQueuedMessages / 2) {
            is_held_ = false;
            asio::post(resolver_.get_executor(), [self = shared_from_this()] {
                if (self->framed_) self->framed_->ReadOn();
            });
        }
        return event;
    }

private:
    void OnOpened(std::error_code failure) {
        if (failure || has_ended_) return End();
        deadline_.cancel();
        Report({Kind::Connected, {}});
        framed_ = FramedSocket::Start(
            std::move(socket_),
            [self = shared_from_this()](std::vector<std::uint8_t> message) {
                if (self->Report({Kind::Data, std::move(message)}) >= kMaxQueuedMessages) self->HoldBack();
            },
            [self = shared_from_this()] { self->End(); });
    }

    /// A flood that others send through the server is no fault of the connection: it waits on the network
    /// while the game catches up.
    void HoldBack() {
        const std::scoped_lock lock(mutex_);
        is_held_ = true;
        framed_->HoldBack();
    }

    /// Returns how many events now wait for the game.
    std::size_t Report(TransportEvent event) {
        const std::scoped_lock lock(mutex_);
        events_.push_back(std::move(event));
        return events_.size();
    }

    tcp::resolver resolver_;
    tcp::socket socket_;
    asio::steady_timer deadline_;
    std::shared_ptr<FramedSocket> framed_;
    bool has_ended_ = false;
    std::mutex mutex_;
    /// Guarded by the mutex.
    bool is_held_ = false;
    std::deque<TransportEvent> events_;
};

TcpTransport::TcpTransport(std::chrono::milliseconds connect_deadline) : connect_deadline_(connect_deadline) {}

TcpTransport::~TcpTransport() { Disconnect(); }

// True means only that an attempt has begun. False also comes after a connection has ended, until
// Poll has handed out its Disconnected.
bool TcpTransport::Connect(const std::string& host, int port) {
    if (connection_) return false;
    if (!worker_) worker_ = std::make_unique<Worker>();
    connection_ = std::make_shared<Connection>(worker_->io);
    asio::post(worker_->io, [connection = connection_, host, port, deadline = connect_deadline_] {
        connection->Open(host, port, deadline);
    });
    return true;
}

// Messages sent earlier were posted earlier, so they reach the socket before End closes it. The
// connection is let go at once, so Connect may follow directly.
void TcpTransport::Disconnect() {
    is_connected_ = false;
    if (connection_) asio::post(worker_->io, [connection = std::exchange(connection_, nullptr)] { connection->End(); });
}

void TcpTransport::Send(std::span<const std::uint8_t> message) {
    // A FramedSocket on the other side ends the connection on an empty or oversized message, so
    // neither goes out.
    if (!is_connected_ || message.empty() || message.size() > kMaxMessageSize) return;
    asio::post(worker_->io, [connection = connection_, copy = std::vector(message.begin(), message.end())] {
        connection->Send(copy);
    });
}

std::optional<TransportEvent> TcpTransport::Poll() {
    std::optional<TransportEvent> event = connection_ ? connection_->TakeEvent() : std::nullopt;
    if (event && event->kind == Kind::Connected) is_connected_ = true;
    if (event && event->kind == Kind::Disconnected) Disconnect();
    return event;
}

}  // namespace holdout
