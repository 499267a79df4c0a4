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
};

void Serve(const Options& options) {
    asio::io_context io;
    asio::signal_set signals(io, SIGINT, SIGTERM);
    signals.async_wait([&io](std::error_code, int) { io.stop(); });
    holdout::RelayServer server(io, {asio::ip::make_address(options.address), options.port}, options.game_id);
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
