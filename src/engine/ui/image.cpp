/*
 * Fills a graphic's rectangle with plain colour, a whole sprite, a sprite cut into nine, or a
 * window of a texture. The choice is made anew in each `draw`, and `slice` goes before
 * `keepAspect`.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/scene/describe/type.h"
#include "engine/ui/brush.h"

namespace engine {

namespace {

/// The largest rectangle of that shape in the middle of `room`.
Rect fitted(Vec2 shape, Rect room) {
    // The smaller ratio fits both ways: a shape of 200 by 100 in a room of 300 by 300 takes 1.5,
    // not 3, and becomes 300 by 150.
    const Vec2 size = shape * std::min(room.width / shape.x, room.height / shape.y);
    const Vec2 corner = room.centre() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

/// The four lines each way that cut `rect` into nine.
std::array<Vec2, 4> cuts(Rect rect, Vec2 edge) {
    return {rect.min(), rect.min() + edge, rect.max() - edge, rect.max()};
}

Rect cell(const std::array<Vec2, 4>& lines, int column, int row) {
    return {lines[column].x, lines[row].y, lines[column + 1].x - lines[column].x, lines[row + 1].y - lines[row].y};
}

}  // namespace

void Image::draw(Brush& brush, Rect rect) {
    if (!sprite) {
        brush.fill(rect, {}, {});
    } else if (slice > 0) {
        drawSliced(brush, rect);
    } else {
        brush.fill(keepAspect ? fitted(sprite->pixelSize(), rect) : rect, sprite->texture, sprite->window);
    }
}

void Image::drawSliced(Brush& brush, Rect rect) const {
    // Opposite edges may meet but not cross: a slice of 20 in a rectangle 30 high becomes 15, and
    // the middle row has no height.
    const float edge = std::min({slice, rect.width / 2, rect.height / 2});
    const auto places = cuts(rect, Vec2(edge));
    // Uses the full `slice`, not the limited `edge`, so a squeezed corner still shows all of its
    // art, only smaller.
    const auto windows = cuts(sprite->window, slice * artPixelsPerUnit / Vec2(sprite->texture->size()));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            brush.fill(cell(places, column, row), sprite->texture, cell(windows, column, row));
    }
}

void Image::describe(Type<Image>& type) {
    type.base<Graphic>().members<&Image::sprite, &Image::slice, &Image::keepAspect>();
}

void RawImage::draw(Brush& brush, Rect rect) {
    brush.fill(rect, texture, window);
}

void RawImage::describe(Type<RawImage>& type) {
    type.base<Graphic>().members<&RawImage::texture, &RawImage::window>();
}

}  // namespace engine
