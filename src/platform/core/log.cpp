/*
 * Drops messages below a level and passes the rest, one at a time, to a custom sink or else to
 * standard error.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>

namespace tactics {
namespace {

std::atomic<LogLevel> filter = LogLevel::Information;
std::atomic<int> uncaughtCount = 0;
std::mutex sinkMutex;
LogSink customSink;

void WriteToConsole(LogLevel level, std::string_view message) {
    // The sink is the single-threaded kind, so callers must hold `sinkMutex`, as Log does.
    static spdlog::logger console = [] {
        spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        logger.set_pattern("%T.%e %^%l%$: %v");
        return logger;
    }();
    // Indexed by the value of `LogLevel`, so the two must keep the same order.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    console.log(kLevels[static_cast<int>(level)], message);
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    if (level < filter) {
        return;
    }
    const std::lock_guard lock(sinkMutex);
    if (customSink) {
        // The mutex is still held and is not recursive, so a sink must not call Log or SetLogSink.
        customSink(level, message);
    } else {
        WriteToConsole(level, message);
    }
}

void SetLogFilter(LogLevel lowest) {
    filter = lowest;
}

LogLevel LogFilter() {
    return filter;
}

void SetLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    customSink = std::move(sink);
}

void ReportUncaught(const std::exception& error) {
    // Counted first, so the error still counts if the sink throws.
    ++uncaughtCount;
    LogError("uncaught: {}", error.what());
}

int TakeUncaughtCount() {
    return uncaughtCount.exchange(0);
}

}  // namespace tactics
