/*
 * Places a sprite's rectangle in the world through its object's transform; the same four corners
 * serve both the culling box and the quad that is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/overlay.h"
#include "engine/scene/describe/type.h"

namespace engine {

std::array<Vec3, 4> SpriteRenderer::corners() const {
    std::array<Vec2, 4> own = OverlayQuad::cornersOf(sprite->extent());
    // Corners are measured from the pivot, so a flip mirrors about it: x from 0 to 2 becomes 0 to
    // -2.
    Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    auto placed = [&](int index) { return object().pointToWorld(Vec3(own[index] * flip, 0)); };
    return {placed(0), placed(1), placed(2), placed(3)};
}

Bounds SpriteRenderer::bounds() const {
    Bounds box;
    // corners() reads through the sprite, so an unset one must return first.
    if (!sprite) return box;
    for (Vec3 corner : corners()) box.include(corner);
    return box;
}

void SpriteRenderer::draw(DrawList& list) const {
    if (!list.frustum.touches(bounds())) return;
    list.flats.begin({sprite->texture.get(), sortingOrder, object().position()});
    list.flats.addQuad(corners(), sprite->window, color, color);
}

void SpriteRenderer::describe(Type<SpriteRenderer>& type) {
    type.base<Renderer>()
        .members<&SpriteRenderer::sprite, &SpriteRenderer::color, &SpriteRenderer::flipX, &SpriteRenderer::flipY>();
}

}  // namespace engine
