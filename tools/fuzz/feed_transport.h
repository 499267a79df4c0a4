/*
 * Stands in for a network connection with a queue of events that the caller fills through Feed and
 * the game empties through Poll. Connect opens it and queues a Connected event, but IsConnected
 * turns true only when that event is polled. What is fed while it is closed is dropped.
 */
#pragma once

#include <deque>

#include "engine/device/transport.h"

namespace holdout {

/// A connection to a server that says whatever it is handed, and ignores what it is sent.
class FeedTransport final : public Transport {
public:
    void Feed(TransportEvent event) {
        if (is_open_) events_.push_back(std::move(event));
    }
    bool IsOpen() const { return is_open_; }

    bool Connect(const std::string& /*host*/, int /*port*/) override {
        if (is_open_) return false;
        is_open_ = true;
        events_.push_back({TransportEvent::Kind::Connected, {}});
        return true;
    }
    void Disconnect() override {
        is_open_ = is_connected_ = false;
        events_.clear();
    }
    bool IsConnected() const override { return is_connected_; }
    void Send(std::span<const std::uint8_t> /*message*/) override {}
    std::optional<TransportEvent> Poll() override {
        if (events_.empty()) return std::nullopt;
        TransportEvent event = std::move(events_.front());
        events_.pop_front();
        if (event.kind == TransportEvent::Kind::Connected) is_connected_ = true;
        // The event has left the queue already, so clearing the queue here loses only what was fed
        // after the disconnection.
        if (event.kind == TransportEvent::Kind::Disconnected) Disconnect();
        return event;
    }

private:
    std::deque<TransportEvent> events_;
    bool is_open_ = false;
    bool is_connected_ = false;
};

}  // namespace holdout
