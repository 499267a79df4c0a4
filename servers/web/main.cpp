/*
 * Runs the web server as a program: options start from defaults, the command line overrides them,
 * and the server lives until SIGINT or SIGTERM arrives. Serve sets the heap limits, the signal
 * mask and the file mask before it makes the server, so that they hold for its threads and files.
 * An exception during setup ends as one line on stderr and exit status 1.
 */
#include <malloc.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "servers/web/web_server.h"

namespace {

struct Options {
    std::string address = "127.0.0.1";
    std::uint16_t port = 2022;
    std::string data_dir;
    holdout::WebLimits limits;
};

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/a the result is
// /home/a/.local/share/holdout/web; without HOME the path is relative to the working directory.
std::string UsualDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && *data != '\0') return std::string(data) + "/holdout/web";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/holdout/web";
}

/// The workers' heaps would otherwise be many, and each keep the room of the largest body that it read.
void GiveBackLargeBlocks() {
    constexpr int kHeaps = 4;
    constexpr int kLarge = 128 << 10;
    mallopt(M_ARENA_MAX, kHeaps);
    // Setting a threshold also stops glibc from adjusting it by itself, which would raise it after
    // a large block is freed.
    mallopt(M_MMAP_THRESHOLD, kLarge);
    mallopt(M_TRIM_THRESHOLD, kLarge);
}

void Serve(const Options& options) {
    GiveBackLargeBlocks();
    // Blocked before the server's threads begin, so that only this one hears them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    // Group and others lose all access to what is created from here on: a file requested with mode
    // 0666 gets 0600.
    umask(S_IRWXG | S_IRWXO);

    const holdout::WebServer server(options.address, options.port, options.data_dir, options.limits);
    // Asks the server for its port, because options.port may be 0. The flush shows the line at
    // once even through a pipe.
    std::cout << "listening on " << options.address << ':' << server.Port() << std::endl;
    int received = 0;
    // Either signal ends the wait, and returning then destroys the server, which stops it.
    sigwait(&stop_signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options{.data_dir = UsualDataDir()};
    CLI::App app(
        "The web server of Holdout: accounts, saved progress and referrals, for one machine or a trusted network.");
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", options.address, "Address to listen on; 0.0.0.0 admits other machines");
    app.add_option("--port", options.port, "Port to listen on; 0 picks a free one");
    app.add_option("--data-dir", options.data_dir,
                   "Folder of the accounts, and of your own config.json and adsconfig.json");
    app.add_option("--connections-per-address", options.limits.connections_per_address,
                   "Connections that one address may hold at once");
    app.add_option("--logins-per-address", options.limits.hashings_per_address,
                   "Logins and registrations of one address that may wait for a password's hash at once");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Help arrives here as an exception too; real parse errors are not of this type and reach
        // the handler at the end of main.
        return app.exit(help);
    }
    Serve(options);
    return 0;
} catch (const std::exception& failure) {
    std::cerr << "holdout-web: " << failure.what() << '\n';
    return 1;
}
