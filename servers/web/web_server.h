#pragma once

#include <memory>
#include <string>

namespace holdout {

/// What one address may have of the web server at once. A party of twelve behind one router, each game with a
/// few requests under way, stays well below.
struct WebLimits {
    int connections_per_address = 64;
    /// Logins and registrations, which wait their turn to work out a password's hash.
    int hashings_per_address = 16;
};

/// The game's web server, answering in threads of its own from when it is made until it is destroyed.
class WebServer {
public:
    /// Port 0 picks a free one. Throws when the folder cannot be used or the port cannot be had.
    WebServer(const std::string& address, int port, const std::string& data_folder, WebLimits limits = {});
    ~WebServer();

    int Port() const;

private:
    class Running;

    std::unique_ptr<Running> running_;
};

}  // namespace holdout
