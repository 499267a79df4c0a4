#pragma once

#include <httplib.h>

#include <chrono>

namespace holdout {

/// An HTTP server that takes one request on each connection, and gives the request's head, its body and the
/// answer each a deadline of their own. A client that sends a byte now and then cannot hold a worker longer, and
/// a head longer than any request needs is refused.
class DeadlineServer : public httplib::Server {
public:
    explicit DeadlineServer(std::chrono::milliseconds allowance) : allowance_(allowance) {}

    /// After binding: the library's own backlog is five, and a connection beyond it waits a second or more.
    void WidenBacklog();

private:
    bool process_and_close_socket(socket_t socket) override;

    std::chrono::milliseconds allowance_;
};

}  // namespace holdout
