/*
 * Draws text as flat quads in the world. Drawing picks a letter size in pixels from how large the
 * text appears, lays the text out at that size and scales each glyph back to metres. Measuring and
 * drawing share one cached layout, which is made again when the text, style, wrap width or atlas
 * has changed. The change to world space divides by the em size of that cached layout, so a layout
 * must come before it.
 */
#include "engine/render/world_text.h"

#include "engine/render/draw_list.h"
#include "engine/render/glyph_texture.h"
#include "engine/render/overlay.h"
#include "engine/scene/describe/type.h"

namespace engine {
namespace {

// The glyph atlas has no smaller copies of itself, so letters are drawn at the size that is nearest to how large they
// look: big ones would sparkle in the distance.
constexpr float fewestEmPixels = 8, mostEmPixels = 128;

}  // namespace

const TextLayout& WorldText::layout(float emPixels) const {
    TextStyle style{.size = emPixels, .bold = bold, .align = align, .wrap = width > 0, .onPixels = false};
    // Converts the wrap width from metres to layout pixels: a width of 2 at size 0.1 and 32 em
    // pixels gives 640. The test keeps a size of 0 out of the division.
    float boxWidth = size > 0 ? width / size * emPixels : 0;
    // The glyphs carry uv coordinates into the atlas, so a layout from another atlas generation is
    // not reused even when all else is equal.
    if (text == laidOutText && style == laidOutStyle && boxWidth == laidOutWidth &&
        laidOut.atlasGeneration == glyphAtlas().generation) {
        return laidOut;
    }
    laidOut = layOutText(text, style, {-boxWidth * alignmentFraction(align).x, 0, boxWidth, 0}, 1);
    laidOutText = text;
    laidOutStyle = style;
    laidOutWidth = boxWidth;
    return laidOut;
}

Vec3 WorldText::toWorld(Vec2 layoutPoint) const {
    return object().pointToWorld(Vec3(layoutPoint * (size / laidOutStyle.size), 0));
}

Bounds WorldText::bounds() const {
    // Asks for the em size that was laid out last, so measuring does not push out the layout that
    // drawing uses.
    Vec2 extent = layout(laidOutStyle.size).extent, corner = -extent * alignmentFraction(align);
    Bounds box;
    for (Vec2 point : OverlayQuad::cornersOf({corner.x, corner.y, extent.x, extent.y})) box.include(toWorld(point));
    return box;
}

void WorldText::draw(DrawList& list) const {
    Vec3 place = object().position();
    // Like the front of a sign, it is not seen from behind.
    if (glm::dot(object().forward(), list.camera.orthographic ? list.forward : place - list.eye) <= 0) return;
    if (!list.frustum.touches(bounds())) return;

    // The lower limit keeps the division finite when a pixel covers no distance.
    float seenPixels = size * std::abs(object().worldScale().y) / std::max(list.metresPerPixel(place), 1e-6f);
    // Doubling from 8 takes 50 seen pixels to 64, while 300 stop at 128. With such coarse steps a
    // small camera movement mostly finds the cached layout again.
    float emPixels = fewestEmPixels;
    while (emPixels < seenPixels && emPixels < mostEmPixels) emPixels *= 2;
    const TextLayout& letters = layout(emPixels);
    list.flats.begin({glyphTexture().get(), sortingOrder, place});
    for (const GlyphQuad& glyph : letters.glyphs) {
        std::array<Vec2, 4> own = OverlayQuad::cornersOf(glyph.place);
        list.flats.addQuad({toWorld(own[0]), toWorld(own[1]), toWorld(own[2]), toWorld(own[3])}, glyph.uv, color,
                           color);
    }
}

void WorldText::describe(Type<WorldText>& type) {
    type.base<Renderer>()
        .members<&WorldText::text, &WorldText::size, &WorldText::color, &WorldText::bold, &WorldText::align,
                 &WorldText::width>();
}

}  // namespace engine
