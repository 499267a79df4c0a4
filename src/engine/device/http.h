#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace holdout {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The answer to one request. It changes only between frames, so a routine may wait for `done`.
struct HttpReply {
    bool done = false;
    int status = 0;     ///< 0 when no server answered.
    std::string error;  ///< Why it failed; empty exactly when the status is one of success.
    std::string body;

    bool Succeeded() const { return done && error.empty(); }
};

/// A request under way. Letting go of it abandons the answer.
using HttpRequest = std::shared_ptr<const HttpReply>;

/// Fetches http and https addresses without ever making a frame wait.
class Http {
public:
    virtual ~Http() = default;

    virtual HttpRequest Get(const std::string& url) = 0;
    /// Sends the fields form-encoded.
    virtual HttpRequest Post(const std::string& url, const FormFields& fields) = 0;
    /// Whether the device has a network at all; says nothing about any one server.
    virtual bool IsReachable() const = 0;

    /// Completes the requests that have ended. Called before each frame.
    virtual void Poll() = 0;
};

}  // namespace holdout
