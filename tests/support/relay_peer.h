#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "game/net/bytes.h"
#include "game/net/message.h"
#include "tests/support/connection.h"

namespace holdout {

/// A client of the relay that speaks its frames, and answers its pings whenever it reads.
class RelayPeer {
public:
    /// Connects and logs in, or throws.
    explicit RelayPeer(int port, const std::string& from = Connection::kThisMachine);

    /// False once the relay has gone.
    bool Say(const Bytes& frame) const;
    /// The next frame that is not a ping, if one comes in time.
    std::optional<Bytes> Next(std::chrono::milliseconds patience);
    /// Skips frames until one of the tag; throws when none comes in time.
    Bytes Await(FrameTag tag);
    /// Reads whatever has come.
    void Drain();
    /// Whether the relay has closed the connection; what came before is dropped.
    bool IsClosed() const { return connection_.IsClosed(); }

private:
    std::optional<Bytes> Split();

    Connection connection_;
    std::string received_;
};

}  // namespace holdout
