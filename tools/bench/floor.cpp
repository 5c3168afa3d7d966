/*
 * Times drawn frames, and with them the cost of a frame that shows just one grey picture over the
 * whole screen of an empty world.
 */
#include "bench.h"
#include "engine/platform/platform.h"
#include "engine/render/graphics.h"

namespace bench {

using namespace engine;

double drawnFrameMilliseconds(Driver& driver) {
    constexpr int warmUpFrames = 20, timedFrames = 60;
    driver.world().drawing = true;
    auto frame = [&] { driver.frames(); };
    // These times are thrown away, so that the work of the first drawn frames does not count.
    timeEach(warmUpFrames, frame);
    return percentile(timeEach(timedFrames, frame), 0.5);
}

void measureFloor() {
    Driver driver(emptyWorld());
    video().samples = 0;
    TextureRef texture = std::make_shared<Texture>(Picture({1024, 1024}, {128, 128, 128, 255}));
    texture->mipmapped = false;
    Vec2 screen = platform().screenSize();
    // Captures by value: the closure outlives no local variable it needs and shares ownership of
    // the texture.
    graphics().fillOverlay = [=](Overlay& overlay) {
        overlay.push_back({.corners = OverlayQuad::cornersOf({0, 0, screen.x, screen.y}), .texture = texture});
    };
    report("floor_ms", drawnFrameMilliseconds(driver));
}

}  // namespace bench
