#pragma once

#include <cstdint>
#include <memory>

#include "engine/device/transport.h"

namespace holdout {

/// The real relay's rules on a network made of queues, for many games on one thread.
///
/// Without a delay everything arrives as soon as a transport is polled. With one, and for the relay's
/// pings, time must be moved on with Step. The same seed gives the same delays.
class MemoryRelay {
public:
    explicit MemoryRelay(std::uint32_t seed = 1);

    /// A transport that reaches this relay whatever address it is given. It may outlive this object.
    std::unique_ptr<Transport> NewTransport();

    /// From now on each message takes `least` to `most` frames each way. The order on a connection is kept.
    void SetDelay(int least, int most);
    /// While false, attempts to connect fail.
    void SetListening(bool is_listening);

    /// Lets one frame pass.
    void Step();

    /// Breaks the connection of one of this relay's transports; whatever is on its way is lost.
    void Cut(const Transport& transport);

private:
    class Network;
    class Client;

    std::shared_ptr<Network> network_;
};

}  // namespace holdout
