#pragma once

#include <string>

#include "engine/core/log.h"

namespace holdout {

/// Writes to standard error and, if the disk allows, to a file that never grows beyond a few megabytes.
LogSink OpenLogFile(const std::string& path);

}  // namespace holdout
