// The relay's reader on a real socket: whatever bytes a connection sends, with whatever lengths before its frames,
// the relay reads what is whole, and closes the connection once the other side has closed it.

#include <asio/connect.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "servers/relay/relay_server.h"
#include "tools/fuzz/records.h"

namespace holdout {
namespace {

constexpr std::chrono::seconds kPatience{5};

}  // namespace
}  // namespace holdout

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace holdout;
    static asio::io_context io;
    static RelayServer server(io, {asio::ip::make_address("127.0.0.1"), 0}, Settings().game_id);

    asio::ip::tcp::socket peer(io);
    peer.connect(server.Endpoint());
    // Each record goes out as a write of its own, so that frames arrive in pieces as well as whole.
    Records records(data, size);
    while (const auto record = records.Next()) {
        std::error_code refused;
        asio::write(peer, asio::buffer(record->bytes.data(), record->bytes.size()), refused);
        if (refused) break;
        io.poll();
    }
    std::error_code ignored;
    peer.shutdown(asio::socket_base::shutdown_send, ignored);

    bool is_closed = false;
    std::vector<std::uint8_t> answers;
    std::array<std::uint8_t, 4096> buffer{};
    std::function<void()> read_on = [&] {
        peer.async_read_some(asio::buffer(buffer), [&](std::error_code error, std::size_t read) {
            answers.insert(answers.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(read));
            if (error) {
                is_closed = true;
                return;
            }
            read_on();
        });
    };
    read_on();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!is_closed && std::chrono::steady_clock::now() < deadline) io.run_one_for(kPatience);
    Require(is_closed, "The relay kept a connection open after its peer had closed it");
    return 0;
}
