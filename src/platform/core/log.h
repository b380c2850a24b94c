#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace tactics {

enum class LogLevel { Information, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Safe on any thread.
void Log(LogLevel level, std::string_view message);

/// Messages below `lowest` are dropped.
void SetLogFilter(LogLevel lowest);
LogLevel LogFilter();

/// Sends the log somewhere other than the standard error stream; none restores that.
void SetLogSink(LogSink sink);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    if (LogFilter() == LogLevel::Information) {
        Log(LogLevel::Information, fmt::format(format, std::forward<Args>(args)...));
    }
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an error that had no caller to go to. Unlike a plain error line, it fails the run.
void ReportUncaught(const std::exception& error);

/// How many errors went uncaught since this was last asked.
int TakeUncaughtCount();

/// Runs a callback on behalf of the frame loop: an error is reported and goes no further.
/// Returns whether the callback ran to its end.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
        return true;
    } catch (const std::exception& error) {
        ReportUncaught(error);
        return false;
    }
}

}  // namespace tactics
