/*
 * Writes an HTTP form post by hand over a raw connection, gathers the answer until the server
 * closes or patience runs out, and takes the status from its first line.
 */
#include "tests/support/form_post.h"

#include <fmt/core.h>

#include <cstdlib>

namespace holdout {

int StatusOf(int port, const FormPost& post) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kStep = std::chrono::milliseconds(100);
    const Connection connection(port, post.from);
    connection.Send(
        fmt::format("POST /{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                    "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
                    post.file, post.body.size()));
    connection.Send(post.body);
    std::string answer;
    for (const auto deadline = Clock::now() + post.patience; Clock::now() < deadline;) {
        const std::optional<std::string> more = connection.Receive(kStep);
        if (more && more->empty()) break;
        if (more) answer += *more;
    }
    constexpr std::string_view kStatusLine = "HTTP/1.1 ";
    // Reading stops at the first character that is no digit, so "HTTP/1.1 404 Not Found" gives
    // 404.
    return answer.starts_with(kStatusLine) ? std::atoi(answer.c_str() + kStatusLine.size()) : 0;
}

}  // namespace holdout
