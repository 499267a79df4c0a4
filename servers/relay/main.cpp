#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <asio/signal_set.hpp>
#include <csignal>
#include <iostream>

#include "servers/relay/relay_server.h"

namespace {

struct Options {
    std::string address = "127.0.0.1";
    std::uint16_t port = 2021;
    std::string game_id = holdout::Settings().game_id;
    holdout::RelayServerLimits limits;
};

/// Each connection is an open file, and the usual limit of 1,024 is soon reached by a crowd.
void OpenAsManyFilesAsAllowed() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void Serve(const Options& options) {
    OpenAsManyFilesAsAllowed();
    asio::io_context io;
    asio::signal_set signals(io, SIGINT, SIGTERM);
    signals.async_wait([&io](std::error_code, int) { io.stop(); });
    holdout::RelayServer server(io, {asio::ip::make_address(options.address), options.port}, options.game_id,
                                options.limits);
    std::cout << "listening on " << server.Endpoint() << std::endl;
    io.run();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("The game server of Holdout: keeps the rooms and relays messages between their players.");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string("holdout-relay: ") + error.what() + "\n"; });
    app.add_option("--listen", options.address, "Address to listen on; 0.0.0.0 admits other machines")
        ->capture_default_str();
    app.add_option("--port", options.port, "Port to listen on; 0 picks a free one")->capture_default_str();
    app.add_option("--game-id", options.game_id, "Identifier that a game must present, if not the usual one");
    holdout::RelayServerLimits& limits = options.limits;
    app.add_option("--connections-per-address", limits.connections_per_address,
                   "Connections that one address may hold at once")
        ->capture_default_str();
    app.add_option("--frames-per-second", limits.per_connection.frames_per_second,
                   "Frames that one connection may send in a second; more are dropped")
        ->capture_default_str();
    app.add_option("--bytes-per-second", limits.per_connection.bytes_per_second,
                   "Bytes that one connection may send in a second; more are dropped")
        ->capture_default_str();
    app.add_option("--room-operations-per-second", limits.per_connection.room_operations_per_second,
                   "Joins, leaves, room lists and changes of a room that one connection may ask for in a second")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        Serve(options);
        return 0;
    } catch (const std::system_error& error) {
        std::cerr << "holdout-relay: cannot listen on " << options.address << ':' << options.port << ": "
                  << error.code().message() << '\n';
        return 1;
    }
}
