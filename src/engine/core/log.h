#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Sends lines to `sink` (to the terminal when it is empty) and returns the sink that it replaces.
LogSink setLogSink(LogSink sink);
void writeLog(LogLevel level, const std::string& line);

template <class... Args>
void logInfo(fmt::format_string<Args...> text, Args&&... args) {
    writeLog(LogLevel::Info, fmt::vformat(text, fmt::make_format_args(args...)));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> text, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::vformat(text, fmt::make_format_args(args...)));
}

/// An error line fails any test or playtest script that has not allowed it.
template <class... Args>
void logError(fmt::format_string<Args...> text, Args&&... args) {
    writeLog(LogLevel::Error, fmt::vformat(text, fmt::make_format_args(args...)));
}

}  // namespace engine
