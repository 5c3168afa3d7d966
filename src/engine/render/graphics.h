#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/render/video.h"
#include "engine/scene/world.h"

namespace engine {

class Camera;
class Environment;
class Light;
class Painter;
class Renderer;

/// Knows what there is to draw, and draws it in each frame of a world that is `drawing`.
class Graphics : public System {
public:
    struct Marker {
        Vec3 from, to;
        float radius;  ///< Of a sphere at `from`; 0 for a line.
        Color color;
    };

    Graphics();
    ~Graphics() override;

    void run(Stage stage) override;
    Picture capture(int scale);

    VideoSettings video;
    /// On a screen with more pixels, the cameras draw with this many and the interface with all; 0 for no limit.
    /// The machine's own by default. A resolution chosen for the view (`Platform::viewPixels`) goes before it.
    int largestViewPixels;
    /// Asked for each picture, to add the interface to it.
    std::function<void(Overlay&)> fillOverlay;

    // Components enter themselves here while they are enabled.
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    int renderersGone = 0;  ///< How many have left `renderers` so far, so that what was kept for them can go too.
    std::vector<Light*> lights;
    std::vector<Environment*> environments;
    std::vector<Marker> markers;
    Random particleSeeds;

private:
    /// `windowArea` is where the picture is to be shown, if it is.
    void paint(int scale, const Rect& windowArea = {});
    /// Without a window it waits until the picture is finished, so that frames can be timed.
    void show();

    std::unique_ptr<Painter> painter;  ///< Made for the first picture.
};

/// The running world's.
Graphics& graphics();

void registerRenderTypes();

}  // namespace engine
