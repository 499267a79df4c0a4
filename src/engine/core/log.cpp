/*
 * Formats a line only when there is a sink to take it.
 */
#include "engine/core/log.h"

namespace holdout {

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) const {
    if (sink_) sink_(level, fmt::vformat(format, args));
}

}  // namespace holdout
