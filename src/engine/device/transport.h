#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace holdout {

/// Something that happened on a connection, kept until the game asks for it.
struct TransportEvent {
    enum class Kind { Connected, Data, Disconnected };

    Kind kind = Kind::Data;
    std::vector<std::uint8_t> data;
};

/// One connection to a server that carries whole messages, reliably and in order.
///
/// Nothing here blocks or calls back: the game learns of everything through Poll, on its own thread.
class Transport {
public:
    static constexpr std::size_t kMaxMessageSize = 20000;
    /// More messages than this waiting to be sent end the connection. As many waiting to be polled make the
    /// transport stop reading until the game has taken half of them.
    static constexpr std::size_t kMaxQueuedMessages = 10000;

    virtual ~Transport() = default;

    /// Starts to connect; a Connected or a Disconnected event tells how it went.
    /// Returns false, and does nothing, while a connection is open or being opened.
    virtual bool Connect(const std::string& host, int port) = 0;

    /// Closes the connection once what is queued has been sent. No further event of it is reported.
    virtual void Disconnect() = 0;

    /// True from the polling of Connected until the polling of Disconnected or a call of Disconnect.
    virtual bool IsConnected() const = 0;

    /// Queues a message of 1 to kMaxMessageSize bytes. Without a connection it is dropped.
    virtual void Send(std::span<const std::uint8_t> message) = 0;

    /// The oldest event not yet reported.
    virtual std::optional<TransportEvent> Poll() = 0;
};

}  // namespace holdout
