/*
 * Measures and draws text, keeping each result until what it was made from changes. The widest and
 * the wrapped extent are kept apart, so asking for a width and then a height does not make them
 * replace each other.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/render/glyph_texture.h"
#include "engine/scene/describe/type.h"
#include "engine/ui/brush.h"

namespace engine {

namespace {
constexpr float shadowDrop = 0.06f;  // Ems.
}

Vec2 Text::measure(Measure& kept, float width) const {
    Request request{text, style(), {0, 0, width, 0}};
    if (request != kept.request) kept = {request, measureText(text, request.style, width)};
    return kept.extent;
}

float Text::preferredHeight() const {
    return contentHeight(rectOf(object()).width);
}

float Text::contentWidth() const {
    // With infinite width no line has to wrap, which gives the text's natural width.
    return measure(unwrapped, infinity).x + padding.total().x;
}

float Text::contentHeight(float width) const {
    return measure(wrapped, width - padding.total().x).y + padding.total().y;
}

void Text::draw(Brush& brush, Rect rect) {
    Request request{text, style(), padding.inside(rect), brush.pixelsPerUnit()};
    // The glyphs hold places in the atlas, so a new generation of it calls for a new layout even
    // if the text is the same.
    if (request != laidOut || layout.atlasGeneration != glyphAtlas().generation) {
        layout = layOutText(text, request.style, request.box, request.pixelsPerUnit);
        laidOut = std::move(request);
    }

    const TextureRef atlas = glyphTexture();
    if (shadow.a > 0) {
        // Rounded up to whole pixels: a size of 20 at 1.5 pixels per unit gives 1.8, hence 2
        // pixels or 1.33 units.
        const float drop = std::ceil(layout.size * shadowDrop * laidOut.pixelsPerUnit) / laidOut.pixelsPerUnit;
        const Color shade = shadow.withAlpha(shadow.a * brush.color().a);
        // All shadows are drawn before the first glyph, so none falls on a neighbouring letter.
        for (const auto& [place, uv] : layout.glyphs)
            brush.fill({place.x, place.y - drop, place.width, place.height}, atlas, uv, shade);
    }
    for (const GlyphQuad& glyph : layout.glyphs) brush.fill(glyph.place, atlas, glyph.uv);
}

void Text::describe(Type<Text>& type) {
    type.base<Graphic>();
    type.members<&Text::text, &Text::size, &Text::bold, &Text::align, &Text::wrap, &Text::minSize, &Text::lineSpacing,
                 &Text::letterSpacing, &Text::padding, &Text::shadow>();
    type.property<&Text::preferredHeight>();
    type.property<&Text::shownSize>();
}

}  // namespace engine
