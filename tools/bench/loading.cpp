#include <sys/resource.h>

#include <optional>

#include "adventure/interface/saves/sav_control.h"
#include "bench.h"
#include "engine/engine.h"

namespace bench {
namespace {

using namespace engine;

constexpr int loads = 3, saves = 5;

void drawFrame(Driver& driver) {
    driver.world().drawing = true;
    driver.frames();
}

/// From the request to the range's first picture, with the start scene already on the screen.
double indoorLoadMilliseconds() {
    Driver driver({});
    drawFrame(driver);
    driver.world().drawing = false;
    auto load = [&] {
        const std::shared_ptr<SceneLoad> indoor = loadSceneAsync(sceneIndexNamed("indoor"));
        if (!driver.until([&] { return indoor->done; }) || indoor->failed) throw Error("the range did not load");
        drawFrame(driver);
    };
    return timeEach(1, load).front();
}

/// The slot's file is written within the call; its thumbnail comes some frames later and is not counted.
double saveMilliseconds(Driver& driver) {
    driver.seconds(2);
    const double time = timeEach(1, [] { Sav_Control::instance->quickSave(false); }).front();
    if (!Sav_Control::gameSaving) throw Error("the game was not saved");
    return time;
}

}  // namespace

void measureStartUp() {
    std::optional<Driver> driver;
    report("startup_ms", timeEach(1, [&] { drawFrame(driver.emplace(DriverOptions{})); }).front());
}

void measureLoadingAndSaving() {
    std::vector<double> times;
    for (int i = 0; i < loads; ++i) times.push_back(indoorLoadMilliseconds());
    report("scene_load_ms", percentile(times, 0.5));

    times.clear();
    Driver driver(startingIn("indoor"));
    for (int i = 0; i < saves; ++i) times.push_back(saveMilliseconds(driver));
    report("save_ms", percentile(times, 0.5));
}

void measurePeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report("peak_mb", static_cast<double>(usage.ru_maxrss) / 1024);  // Linux counts kilobytes.
}

}  // namespace bench
