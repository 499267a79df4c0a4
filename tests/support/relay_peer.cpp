/*
 * Plays a client of the relay over a raw connection. The constructor goes through the login and
 * returns only once the relay has confirmed it. Arriving bytes gather in one buffer from which
 * Split cuts whole frames; Next adds the answers to pings, and Await and Drain are built on Next.
 */
#include "tests/support/relay_peer.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "desktop/tcp/framed_socket.h"
#include "engine/device/settings.h"

namespace holdout {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kPatience = 10s;

}  // namespace

RelayPeer::RelayPeer(int port, const std::string& from) : connection_(port, from) {
    // The relay speaks first, so its request is awaited before the login is sent.
    Await(FrameTag::Authenticate);
    Say(Message::Of(FrameTag::Authenticate, Settings().game_id, "hash", "siege", "device"));
    Await(FrameTag::Authenticated);
}

bool RelayPeer::Say(const Bytes& frame) const {
    const Bytes framed = Framed(frame);
    return connection_.Send({reinterpret_cast<const char*>(framed.data()), framed.size()});
}

std::optional<Bytes> RelayPeer::Next(std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    for (;;) {
        if (std::optional<Bytes> frame = Split()) {
            if (Message(ByteView(*frame)).Tag() != FrameTag::Ping) return frame;
            Say(Message::Of(FrameTag::Ping));
            continue;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Once the deadline has passed the rest is negative, which poll would take as waiting
        // without end; 0 still picks up what is already there.
        const std::optional<std::string> more = connection_.Receive(std::max(left, 0ms));
        if (!more || more->empty()) return std::nullopt;
        received_ += *more;
    }
}

Bytes RelayPeer::Await(FrameTag tag) {
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
        // Waits in short turns so that the deadline is looked at between them; frames with other
        // tags are dropped.
        std::optional<Bytes> frame = Next(100ms);
        if (frame && Message(ByteView(*frame)).Tag() == tag) return *frame;
    }
    throw std::runtime_error(fmt::format("the relay sent no frame {}", static_cast<int>(tag)));
}

void RelayPeer::Drain() {
    while (Next(0ms)) {
    }
}

std::optional<Bytes> RelayPeer::Split() {
    constexpr std::size_t kLengthSize = 4;
    if (received_.size() < kLengthSize) return std::nullopt;
    std::size_t size = 0;
    // The length comes with its highest byte first and does not count itself: 0, 0, 1, 2 means 258
    // bytes after these four. The cast keeps bytes above 127 from turning negative.
    for (std::size_t at = 0; at < kLengthSize; ++at) size = size << 8U | static_cast<std::uint8_t>(received_[at]);
    // An unfinished frame stays in the buffer untouched until more bytes arrive.
    if (received_.size() < kLengthSize + size) return std::nullopt;
    Bytes frame(received_.begin() + kLengthSize, received_.begin() + static_cast<std::ptrdiff_t>(kLengthSize + size));
    received_.erase(0, kLengthSize + size);
    return frame;
}

}  // namespace holdout
