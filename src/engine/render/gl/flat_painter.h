#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_store.h"
#include "engine/render/overlay.h"

namespace engine {

/// What soft particles need to know of the depth copy that is bound.
struct SceneDepth {
    Vec2 range;   ///< The camera's near and far planes.
    Vec2 window;  ///< The part of the depth buffer that the camera's depths went into.
};

/// Draws unlit, blended triangles.
class FlatPainter {
public:
    explicit FlatPainter(GpuStore& store);

    void upload(const FlatList& list);
    /// One draw of the uploaded list. With `behind`, it fades near surfaces.
    void draw(const FlatDraw& draw, const Mat4& toClip, std::optional<SceneDepth> behind = {});
    /// Onto the bound framebuffer, which is `scale` times as large as the screen.
    void drawOverlay(const Overlay& overlay, Vec2i screenSize, int scale);
    /// Covers the bound framebuffer, of `size` pixels, with a picture that a camera drew, enlarged and filtered.
    void drawEnlarged(GLuint picture, Vec2i size);

private:
    void draw(const FlatDraw& draw, gl::Program& program, const Mat4& toClip, bool repeat);

    GpuStore& store;
    gl::Program plain, soft;
    gl::Buffer vertices;
    gl::VertexArray layout;
};

}  // namespace engine
