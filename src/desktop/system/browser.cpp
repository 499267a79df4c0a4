/*
 * Opens an address by running xdg-open in a session of its own, and collects its exit on a
 * background thread so that the caller need not wait.
 */
#include "desktop/system/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>
#include <thread>

namespace holdout {
namespace {

/// Starts a program that outlives the game, and hears the signals that the game keeps waiting.
int SpawnAlone(pid_t& child, char* const* arguments) {
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    // The empty mask takes effect only with its flag. The new session keeps a Ctrl+C in the game's
    // terminal from reaching the child.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
    const int error = posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    return error;
}

}  // namespace

bool Browser::Launch(const std::string& address) {
    std::string opener = "xdg-open";
    std::string argument = address;
    const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = SpawnAlone(child, arguments.data())) {
        log_.Warning("Cannot open {} (is xdg-utils installed?): {}", address, std::generic_category().message(error));
        return false;
    }
    // Until it is waited for, an opener that has ended stays in the process table as a zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace holdout
