#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace holdout {

enum class LogLevel { Info, Warning, Error };

/// Where one game's log lines go. An empty sink drops them.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// One game's log: `Get<Log>().Error("No wave table {}", name)`.
class Log {
public:
    explicit Log(LogSink sink) : sink_(std::move(sink)) {}

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }

private:
    void Format(LogLevel level, fmt::string_view format, fmt::format_args args) const;

    LogSink sink_;
};

}  // namespace holdout
