/*
 * Builds one spdlog logger that writes to standard error and, where it can be opened, to a
 * rotating file, and returns it wrapped as a LogSink.
 */
#include "desktop/system/log_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace holdout {
namespace {

spdlog::level::level_enum LevelOf(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

LogSink OpenLogFile(const std::string& path) {
    constexpr std::size_t kLargestFile = 2'000'000;
    constexpr std::size_t kOlderFiles = 1;
    auto logger = std::make_shared<spdlog::logger>("holdout", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    try {
        // The file sink throws if it cannot open its file; standard error is already attached, so
        // the warning is still seen.
        logger->sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kLargestFile, kOlderFiles));
    } catch (const spdlog::spdlog_ex& failure) {
        logger->warn("The log is not kept: {}", failure.what());
    }
    // The pattern reaches only the sinks attached so far, so this must follow the push_back.
    logger->set_pattern("%Y-%m-%d %H:%M:%S %l: %v");
    logger->flush_on(spdlog::level::info);
    return [logger](LogLevel level, std::string_view line) { logger->log(LevelOf(level), line); };
}

}  // namespace holdout
