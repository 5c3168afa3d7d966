/*
 * Maps an element's rectangles to the screen through the origin and two axes of its matrix, and
 * appends them to the overlay as quads.
 */
#include "engine/ui/brush.h"

namespace engine {

namespace {
constexpr float uprightTolerance = 1e-4f;
}

Brush::Brush(Overlay& overlay, const Mat4& toScreen, Vec4 color, std::optional<Rect> clip)
    : overlay(overlay),
      origin(toScreen[3]),
      right(toScreen[0]),
      up(toScreen[1]),
      upright(std::abs(right.y) + std::abs(up.x) < uprightTolerance),
      paint{clamp01(color.r), clamp01(color.g), clamp01(color.b), clamp01(color.a)},
      clip(clip) {}

Vec2 Brush::onScreen(Vec2 point) const {
    // Origin and offset are rounded apart, so that a moving element keeps its exact shape.
    const Vec2 offset = right * point.x + up * point.y;
    // With an offset of 5.3 the corner lies 5 pixels from the rounded origin, whether that is at
    // 10.4 or 10.6.
    return upright ? glm::floor(origin + 0.5f) + glm::floor(offset + 0.5f) : origin + offset;
}

void Brush::fill(Rect rect, const TextureRef& texture, Rect uv, Color color) {
    // Written so that NaN sizes are dropped too.
    if (!(rect.width > 0 && rect.height > 0)) return;
    OverlayQuad quad{OverlayQuad::cornersOf(rect), uv, color, texture, clip};
    for (Vec2& corner : quad.corners) corner = onScreen(corner);
    overlay.push_back(std::move(quad));
}

}  // namespace engine
