#pragma once

namespace holdout {

/// Keeps SIGINT and SIGTERM waiting, so that the program can end in good order when it next looks.
/// Call it first in `main`: threads inherit it.
void HoldStopSignals();

/// Whether one of the two has arrived.
bool StopWasSignalled();

}  // namespace holdout
