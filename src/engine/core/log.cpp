/*
 * Hands each line to one process-wide sink, or prints it to the terminal while that sink is empty.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink currentSink;

}  // namespace

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void writeLog(LogLevel level, const std::string& line) {
    if (currentSink) return currentSink(level, line);

    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
    std::fprintf(stream, "%s%s\n", prefix, line.c_str());
    // Without this a buffered line could be lost if the program crashed next.
    std::fflush(stream);
}

}  // namespace engine
