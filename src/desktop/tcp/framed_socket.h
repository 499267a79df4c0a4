#pragma once

#include <array>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace holdout {

/// A message as it goes over the wire: behind its length, as four big-endian bytes.
std::vector<std::uint8_t> Framed(std::span<const std::uint8_t> message);

/// A TCP connection that carries whole messages, each behind its length as four big-endian bytes.
///
/// It ends by itself when the other side closes, announces an impossible length or stops reading, be it for the
/// time of a send or for longer than the queue holds. It must be used only on the thread that runs its socket's
/// io_context.
class FramedSocket : public std::enable_shared_from_this<FramedSocket> {
public:
    /// What may wait to be sent: 200 of the largest messages, or many seconds of a full room in a fight.
    static constexpr std::size_t kMaxQueuedBytes = std::size_t{4} << 20U;

    using OnMessage = std::function<void(std::vector<std::uint8_t>)>;
    using OnEnded = std::function<void()>;

    /// Starts to read. Neither handler ever runs inside a call of Send or Close.
    static std::shared_ptr<FramedSocket> Start(asio::ip::tcp::socket socket, OnMessage on_message, OnEnded on_ended);

    void Send(std::span<const std::uint8_t> message);

    /// Sends what is queued and then closes. No handler runs after this.
    void Close();

    /// Reads no further than the message that is being handed over, until ReadOn, so that whoever cannot keep up
    /// leaves the rest to wait on the network.
    void HoldBack() { is_held_ = true; }
    void ReadOn();

private:
    FramedSocket(asio::ip::tcp::socket socket, OnMessage on_message, OnEnded on_ended);

    void ReadLength();
    void ReadMessage(std::size_t size);
    void WriteNext();
    std::vector<asio::const_buffer> FramesToWrite() const;
    /// Takes the first `count` frames, now sent, off the queue.
    void Written(std::size_t count);
    void FinishSending();
    void StartDeadline();
    void Abort();
    void End();

    asio::ip::tcp::socket socket_;
    asio::steady_timer deadline_;
    OnMessage on_message_;
    OnEnded on_ended_;
    std::array<std::uint8_t, 4> length_{};
    std::vector<std::uint8_t> incoming_;
    std::deque<std::vector<std::uint8_t>> outgoing_;
    std::size_t queued_bytes_ = 0;
    bool is_closing_ = false;
    bool is_held_ = false;
    bool is_reading_ = false;
};

}  // namespace holdout
