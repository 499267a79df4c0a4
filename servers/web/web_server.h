#pragma once

#include <memory>
#include <string>

namespace holdout {

/// The game's web server, answering in threads of its own from when it is made until it is destroyed.
class WebServer {
public:
    /// Port 0 picks a free one. Throws when the folder cannot be used or the port cannot be had.
    WebServer(const std::string& address, int port, const std::string& data_folder);
    ~WebServer();

    int Port() const;

private:
    class Running;

    std::unique_ptr<Running> running_;
};

}  // namespace holdout
