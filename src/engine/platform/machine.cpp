/*
 * Reads the clocks for the parts of the machine layer that need only the standard library.
 */
#include "engine/platform/machine.h"

#include <chrono>
#include <ctime>

#include "engine/platform/platform.h"

namespace engine {

std::uint32_t machineTickCount() {
    auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    // Keeps the low 32 bits, so the count wraps round after about 49.7 days.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
}

DateTime Platform::localTime() const {
    auto now = std::chrono::system_clock::now();
    std::time_t whole = std::chrono::system_clock::to_time_t(now);
    // The part below a whole second: 5250 ms gives 250.
    auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::tm& local = *std::localtime(&whole);
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900,          local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            static_cast<int>(milliseconds)};
}

}  // namespace engine
