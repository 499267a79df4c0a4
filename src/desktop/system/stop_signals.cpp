#include "desktop/system/stop_signals.h"

#include <csignal>
#include <initializer_list>

namespace holdout {

void HoldStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    // A reader that has gone shows as a failed write instead.
    for (int signal : {SIGINT, SIGTERM, SIGPIPE}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

bool StopWasSignalled() {
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGINT) == 1 || sigismember(&pending, SIGTERM) == 1;
}

}  // namespace holdout
