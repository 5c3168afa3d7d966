#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/render/gl/flat_painter.h"
#include "engine/render/gl/mesh_painter.h"
#include "engine/render/gl/sky_painter.h"
#include "engine/render/gl/view_record.h"
#include "engine/render/graphics.h"

namespace engine {

/// Makes pictures of a world. It needs a current OpenGL context for all its life.
class Painter {
public:
    explicit Painter(const Graphics& graphics);

    /// Shadows, the cameras that draw into textures, those that draw on the screen, and then the overlay. On a screen
    /// of more than `largestViewPixels` (0: no limit) the cameras draw with fewer pixels, and the overlay with all.
    /// `windowArea` is where `copyToWindow` will put the picture, if it is to be shown.
    void paint(const Overlay& overlay, Vec2i screenSize, int scale, int largestViewPixels = 0,
               const Rect& windowArea = {});
    Picture readPicture() const;
    void copyToWindow(const Rect& area) const;
    void waitUntilDone() const { glFinish(); }
    int largestScale(Vec2i screenSize) const;

private:
    DrawList gather(const Camera& camera) const;
    void prepareLight();
    void paintViews(const std::vector<DrawList>& screenLists, const Overlay& overlay);
    enum class Drawn { All, Solids, SeeThrough };

    void paintCameras(std::vector<DrawList>& lists, float scale);
    /// Whether it draws the distance and the foreground apart.
    static bool slicesDepth(const Camera& camera);
    /// Sets the viewport to the camera's pixels; false when it has none.
    static bool aimAt(const Camera& camera, const gl::Canvas& target, float scale);
    /// `depthWindow` is the part of the depth buffer that the camera's depths go into. `beforeSolids` comes when the
    /// buffer is ready for the solids of the camera's nearest slice.
    void paintCamera(DrawList& list, gl::Canvas& target, float scale, Vec2 depthWindow = {0, 1},
                     const std::function<void()>& beforeSolids = nullptr, Drawn drawn = Drawn::All);
    void paintSlice(DrawList& list, gl::Canvas& target, Vec2 depthRange, Vec2 depthWindow, Drawn drawn,
                    bool withSky = false);
    /// Under what the cameras that wait for it drew into `target`, which has just been resolved.
    void paintSkiesUnder(const gl::Canvas& target);
    void paintSeeThrough(const DrawList& list, const std::vector<const MeshDraw*>& meshDraws, const Mat4& toClip,
                         std::optional<SceneDepth> behind);
    void copyDepth(gl::Canvas& from);
    const gl::Surface& finished() const;  ///< The last picture, the overlay on it.

    const Graphics& graphics;
    GpuStore store;
    Lighting lighting;
    ShadowCasters casters;
    ShadowMap shadows;
    LampShadows lampShadows;
    MeshPainter meshes;
    FlatPainter flats;
    SkyPainter sky;
    std::optional<gl::Canvas> canvas;
    std::optional<gl::Surface> screen;  ///< Only while the cameras draw with fewer pixels than the screen has.
    bool paintedInWindow = false;       ///< The last picture went straight to the window, and is shown there.
    std::optional<gl::Surface> depthCopy;
    struct PaintedView {
        ViewRecord record;
        const gl::Canvas* canvas;
        int picture;  ///< The last in which it was shown.
    };
    struct SkyUnder {
        const DrawList* list;
        float scale;
    };
    std::vector<SkyUnder> skiesUnder;  ///< Of the cameras that drew into a canvas with samples, until it is resolved.
    std::map<std::string, PaintedView> paintedViews;  ///< What each view showed when it was last painted.
    int pictures = 0;
    bool letGoOfMemory = false;  ///< Of shaders or maps, in this picture.
};

}  // namespace engine
