#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// A textured, tinted quadrangle: in screen pixels from the bottom left when it is part of the overlay.
struct OverlayQuad {
    std::array<Vec2, 4> corners;  ///< Bottom left, bottom right, top right, top left.
    Rect uv{0, 0, 1, 1};          ///< From the texture's bottom left. Beyond 0 to 1 the texture repeats.
    Color color;
    TextureRef texture;        ///< Empty for plain colour.
    std::optional<Rect> clip;  ///< Nothing is drawn outside it.

    static std::array<Vec2, 4> cornersOf(const Rect& rect) {
        return {rect.min(), Vec2(rect.max().x, rect.y), rect.max(), Vec2(rect.x, rect.max().y)};
    }
};

/// What is drawn over all cameras, first to last. It is gathered anew for each picture, captures included.
using Overlay = std::vector<OverlayQuad>;

}  // namespace engine
