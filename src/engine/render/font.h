#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

/// Where text sits in its box.
enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) for the bottom left to (1, 1) for the top right.
Vec2 alignmentFraction(TextAlign align);

/// Lengths are in the units of the box that the text is laid out in.
struct TextStyle {
    float size = 20;  ///< The height of the em square.
    bool bold = false;
    TextAlign align = TextAlign::TopLeft;
    bool wrap = true;         ///< Lines break between words at the box's width.
    float minSize = 0;        ///< Above 0: text too big for its box shrinks, down to this size.
    float lineSpacing = 1;    ///< Times the font's own.
    float letterSpacing = 0;  ///< Extra room after each letter, in ems.
    /// Letters and lines sit on whole pixels (small letters on thirds of one), which keeps them sharp on the screen.
    /// Text in the world is seen at every size and slant, where that only makes its lines uneven: off, they stay true.
    bool onPixels = true;

    bool operator==(const TextStyle&) const = default;
};

struct GlyphQuad {
    Rect place;  ///< In the box's space, y up.
    Rect uv;     ///< In the atlas, from 0 to 1; v = 0 is the first row of `GlyphAtlas::coverage`.
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    Vec2 extent;              ///< The widest line, and the height of all lines.
    float size = 0;           ///< The style's size, or what it shrank to.
    int atlasGeneration = 0;  ///< The glyphs are good while this equals `GlyphAtlas::generation`.
};

/// The pictures of all letters laid out so far.
struct GlyphAtlas {
    static constexpr int side = 2048;

    std::vector<std::uint8_t> coverage;  ///< One byte a pixel, rows from the bottom up.
    int usedRows = 0;                    ///< Only these rows hold anything.
    int finishedRows = 0;                ///< These stay as they are for the rest of the generation.
    int revision = 0;                    ///< Grows whenever `coverage` changes.
    int generation = 1;                  ///< Grows when the atlas ran full and started afresh.
};

const GlyphAtlas& glyphAtlas();

/// The room that `text` takes at the style's full size, in a box of this width.
Vec2 measureText(std::string_view text, const TextStyle& style, float width = infinity);

/// Places each letter of `text` in `box`; what does not fit overflows. Letters are drawn `pixelsPerUnit` sharp, and
/// their edges lie on whole pixels counted from the origin of the box's space.
TextLayout layOutText(std::string_view text, const TextStyle& style, Rect box, float pixelsPerUnit);

}  // namespace engine
