#pragma once

#include "engine/render/overlay.h"

namespace engine {

/// Turns rectangles in one element's own space into quads of the overlay.
class Brush {
public:
    /// The channels of `color` may exceed 1.
    Brush(Overlay& overlay, const Mat4& toScreen, Vec4 color, std::optional<Rect> clip);

    float pixelsPerUnit() const { return glm::length(up); }
    Color color() const { return paint; }

    /// In the element's colour. On an upright element the edges land on whole pixels, which keeps them sharp.
    void fill(Rect rect, const TextureRef& texture, Rect uv) { fill(rect, texture, uv, paint); }
    void fill(Rect rect, const TextureRef& texture, Rect uv, Color color);

private:
    Vec2 onScreen(Vec2 point) const;

    Overlay& overlay;
    Vec2 origin, right, up;
    bool upright;
    Color paint;
    std::optional<Rect> clip;
};

}  // namespace engine
