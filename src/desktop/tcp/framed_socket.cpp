#include "desktop/tcp/framed_socket.h"

#include <asio/read.hpp>
#include <asio/write.hpp>
#include <utility>

#include "engine/device/transport.h"

namespace holdout {
namespace {

constexpr std::chrono::seconds kSendTimeout{5};
constexpr std::size_t kMostBytesInAWrite = 64 << 10;

}  // namespace

std::vector<std::uint8_t> Framed(std::span<const std::uint8_t> message) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(sizeof(std::uint32_t) + message.size());
    for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(message.size() >> shift));
    bytes.insert(bytes.end(), message.begin(), message.end());
    return bytes;
}

FramedSocket::FramedSocket(asio::ip::tcp::socket socket, OnMessage on_message, OnEnded on_ended)
    : socket_(std::move(socket)),
      deadline_(socket_.get_executor()),
      on_message_(std::move(on_message)),
      on_ended_(std::move(on_ended)) {}

std::shared_ptr<FramedSocket> FramedSocket::Start(asio::ip::tcp::socket socket, OnMessage on_message,
                                                  OnEnded on_ended) {
    std::error_code ignored;
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    std::shared_ptr<FramedSocket> self(new FramedSocket(std::move(socket), std::move(on_message), std::move(on_ended)));
    self->ReadLength();
    return self;
}

void FramedSocket::Send(std::span<const std::uint8_t> message) {
    if (is_closing_ || !socket_.is_open()) return;
    if (outgoing_.size() >= Transport::kMaxQueuedMessages || queued_bytes_ + message.size() > kMaxQueuedBytes)
        return Abort();
    outgoing_.push_back(Framed(message));
    queued_bytes_ += outgoing_.back().size();
    if (outgoing_.size() == 1) WriteNext();
}

void FramedSocket::Close() {
    if (std::exchange(is_closing_, true) || !socket_.is_open()) return;
    if (outgoing_.empty()) FinishSending();
}

void FramedSocket::ReadOn() {
    is_held_ = false;
    if (!is_reading_) ReadLength();
}

/// On a socket that has been closed meanwhile the read fails at once, and reports the end.
void FramedSocket::ReadLength() {
    is_reading_ = true;
    asio::async_read(socket_, asio::buffer(length_), [this, self = shared_from_this()](std::error_code error, auto) {
        std::size_t size = 0;
        for (std::uint8_t byte : length_) size = size << 8 | byte;
        if (error || size < 1 || size > Transport::kMaxMessageSize) return End();
        ReadMessage(size);
    });
}

void FramedSocket::ReadMessage(std::size_t size) {
    incoming_.resize(size);
    asio::async_read(socket_, asio::buffer(incoming_), [this, self = shared_from_this()](std::error_code error, auto) {
        if (error) return End();
        if (!is_closing_) on_message_(std::exchange(incoming_, {}));
        if (is_held_) {
            is_reading_ = false;
            return;
        }
        ReadLength();
    });
}

/// Whatever has queued up goes in one write, so that a member who reads keeps up with a room whose members all
/// send at once; and no more than kMostBytesInAWrite, so that one who reads slowly still finishes a write in time.
void FramedSocket::WriteNext() {
    StartDeadline();
    const std::vector<asio::const_buffer> frames = FramesToWrite();
    asio::async_write(socket_, frames,
                      [this, self = shared_from_this(), count = frames.size()](std::error_code error, auto) {
                          deadline_.cancel();
                          if (error || !socket_.is_open()) return Abort();
                          Written(count);
                      });
}

std::vector<asio::const_buffer> FramedSocket::FramesToWrite() const {
    std::vector<asio::const_buffer> frames;
    std::size_t size = 0;
    for (const std::vector<std::uint8_t>& frame : outgoing_) {
        if (!frames.empty() && size + frame.size() > kMostBytesInAWrite) break;
        frames.push_back(asio::buffer(frame));
        size += frame.size();
    }
    return frames;
}

void FramedSocket::Written(std::size_t count) {
    for (; count > 0; --count) {
        queued_bytes_ -= outgoing_.front().size();
        outgoing_.pop_front();
    }
    if (!outgoing_.empty()) return WriteNext();
    if (is_closing_) FinishSending();
}

/// Closing with unread input would reset the connection and could lose our last messages.
/// So we only stop sending, and read on until the other side closes too.
void FramedSocket::FinishSending() {
    std::error_code ignored;
    socket_.shutdown(asio::socket_base::shutdown_send, ignored);
    StartDeadline();
}

void FramedSocket::StartDeadline() {
    deadline_.expires_after(kSendTimeout);
    deadline_.async_wait([this, self = shared_from_this()](std::error_code cancelled) {
        if (!cancelled) Abort();
    });
}

/// The read that is always under way then fails, and reports the end.
void FramedSocket::Abort() {
    std::error_code ignored;
    socket_.close(ignored);
    deadline_.cancel();
}

void FramedSocket::End() {
    Abort();
    if (!std::exchange(is_closing_, true)) on_ended_();
}

}  // namespace holdout
