#pragma once

#include <httplib.h>

#include <chrono>

#include "servers/address_quota.h"

namespace holdout {

/// An HTTP server that takes one request on each connection, and gives the request's head, its body and the
/// answer each a deadline of their own. A client that sends a byte now and then cannot hold a worker longer, and
/// a head longer than any request needs is refused. One address may hold only so many connections, so that it
/// cannot keep every worker from the others.
class DeadlineServer : public httplib::Server {
public:
    struct Limits {
        std::chrono::milliseconds allowance;
        std::size_t workers = 0;
        int connections_per_address = 0;
    };

    explicit DeadlineServer(const Limits& limits);
    ~DeadlineServer() override;

    /// After binding: the library's own backlog is five, and a connection beyond it waits a second or more.
    void WidenBacklog();

private:
    /// Runs on the thread that accepts, where the connection is counted and handed to a worker.
    bool process_and_close_socket(socket_t socket) override;
    void Serve(socket_t socket);

    std::chrono::milliseconds allowance_;
    AddressQuota connections_;
    httplib::ThreadPool workers_;
};

}  // namespace holdout
