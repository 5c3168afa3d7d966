/*
 * Runs the benchmarks in a fixed order and holds the helpers they share for timing, percentiles
 * and output.
 */
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench.h"

namespace bench {

void report(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
    // Flushed at once, so that figures already measured are out even if a later benchmark ends the
    // process.
    std::fflush(stdout);
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // Takes the nearest sample and does not interpolate: for 300 samples and 0.99 the index is
    // 296.51, cut to 296. No samples give 0.
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5)];
}

std::vector<double> timeEach(int count, const std::function<void()>& action) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        auto start = std::chrono::steady_clock::now();
        action();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return times;
}

DriverOptions emptyWorld() {
    DriverOptions options;
    options.bare = true;
    return options;
}

DriverOptions startingIn(const std::string& scene) {
    DriverOptions options;
    options.scene = scene;
    return options;
}

}  // namespace bench

int main() {
    try {
        bench::measureStartUp();
        bench::measureFloor();
        bench::measureRanges();
        bench::measureLoadingAndSaving();
        // Stands before the moving objects, so that their ten thousand do not count towards the
        // peak.
        bench::measurePeakMemory();
        bench::measureMovingObjects();
        bench::measureBallistics();
    } catch (const std::exception& problem) {
        fmt::print(stderr, "bench: {}\n", problem.what());
        return 1;
    }
}
