/*
 * Turns text into textured quads: a string is decoded, broken into lines, shrunk if the style
 * allows it, and placed letter by letter in a box. Lines are measured in ems and blocks in the
 * box's units; placeLine works in pixels, and placeBlock converts its quads back. Letter pictures
 * come from one shared cache, whose atlas is wiped when it is full. A layout therefore carries the
 * generation that its quads belong to, and whoever keeps one must compare that with glyphAtlas()
 * before drawing.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/typeface.h"
#include "engine/scene/asset.h"

namespace engine {

namespace {

constexpr float largestPixelSize = 160;  // Bigger letters are stretched from this size.
constexpr int smallPixelSize = 32;       // Up to here a letter is drawn at sizes and places between whole pixels.
constexpr int shiftsPerPixel = 3;
constexpr int atlasGap = 2;  // Keeps neighbours out of filtered samples.
constexpr int blanksPerTab = 4;
constexpr float shrinkStep = 0.95f;
constexpr float fitTolerance = 0.01f;  // A box sized to a text must still hold it after rounding.

std::filesystem::path fontFile(std::string_view name) {
    const auto file = findAssetFile({"fonts", ".ttf"}, name);
    if (!file) throw Error("the font {}.ttf is missing from the assets", name);
    return *file;
}

/// Empty, after one line in the log, when the font is missing or damaged.
std::unique_ptr<Typeface> openFont(std::string_view name) {
    try {
        return std::make_unique<Typeface>(fontFile(name));
    } catch (const Error& problem) {
        logError("{}", problem.what());
        return nullptr;
    }
}

/// A damaged font gives way to the other weight, so that the game can still be read.
const Typeface& typeface(bool bold) {
    static const std::unique_ptr<Typeface> regularFace = openFont("regular");
    static const std::unique_ptr<Typeface> boldFace = openFont("bold");
    const Typeface* face = bold ? boldFace.get() : regularFace.get();
    if (!face) face = bold ? regularFace.get() : boldFace.get();
    if (!face) throw Error("the game has no font that it can read");
    return *face;
}

struct Glyph {
    Vec2i size, offset;
    Rect uv;
};

/// Draws each letter into the atlas the first time that it is asked for, on shelves from the bottom up.
class GlyphCache {
public:
    GlyphAtlas atlas{std::vector<std::uint8_t>(GlyphAtlas::side * GlyphAtlas::side)};

    Glyph find(char32_t letter, bool bold, float pixelSize, int shift) {
        const Key key{letter, bold, pixelSize, shift};
        if (auto known = glyphs.find(key); known != glyphs.end()) return known->second;
        // store() may clear the map to make room, so the entry is written only after it returns.
        const Glyph glyph = store(typeface(bold).draw(letter, pixelSize, static_cast<float>(shift) / shiftsPerPixel));
        return glyphs[key] = glyph;
    }

private:
    using Key = std::tuple<char32_t, bool, float, int>;

    // Copies a picture to the next free place and returns where it went. A letter without ink
    // takes no room and yields a glyph of size zero, which is cached all the same and which
    // placeLine skips.
    Glyph store(const GlyphBitmap& bitmap) {
        if (bitmap.coverage.empty()) return {};
        // The height is checked second, because a new shelf moves next.y up. usedRows already
        // contains the gap: a first shelf at row 2 whose tallest letter has 30 rows puts the next
        // shelf at row 34.
        if (next.x + bitmap.size.x + atlasGap > GlyphAtlas::side) openShelf(atlas.usedRows);
        if (next.y + bitmap.size.y + atlasGap > GlyphAtlas::side) startAfresh();

        for (int row = 0; row < bitmap.size.y; ++row)
            std::copy_n(&bitmap.coverage[row * bitmap.size.x], bitmap.size.x,
                        &atlas.coverage[(next.y + row) * GlyphAtlas::side + next.x]);
        const Vec2 corner = Vec2(next) / float(GlyphAtlas::side), span = Vec2(bitmap.size) / float(GlyphAtlas::side);
        atlas.usedRows = std::max(atlas.usedRows, next.y + bitmap.size.y + atlasGap);
        ++atlas.revision;
        next.x += bitmap.size.x + atlasGap;
        return {bitmap.size, bitmap.offset, {corner.x, corner.y, span.x, span.y}};
    }

    // Glyphs handed out earlier now point at wiped pixels, which the new generation tells the
    // holders of layouts. The revision needs no step here, as store() raises it right after.
    void startAfresh() {
        glyphs.clear();
        std::fill(atlas.coverage.begin(), atlas.coverage.end(), 0);
        atlas.usedRows = 0;
        ++atlas.generation;
        openShelf(0);
    }

    void openShelf(int row) {
        atlas.finishedRows = row;
        next = {atlasGap, std::max(row, atlasGap)};
    }

    std::map<Key, Glyph> glyphs;
    Vec2i next{atlasGap};
};

GlyphCache& glyphCache() {
    static GlyphCache cache;
    return cache;
}

/// In ems.
float advanceOf(char32_t letter, const TextStyle& style) {
    if (letter == U'\t') return blanksPerTab * advanceOf(U' ', style);
    if (letter < U' ') return 0;
    return typeface(style.bold).advance(letter) + style.letterSpacing;
}

struct Line {
    std::u32string_view letters;
    float width = 0;  ///< In ems, without trailing blanks.
};

/// As much of `paragraph` as fits `limit` ems, with the blanks that follow it. A word longer than a line is cut.
Line firstLine(std::u32string_view paragraph, const TextStyle& style, float limit) {
    // Holds the line up to the latest blank that follows some ink. While it is empty, an overlong
    // line is cut before the letter that does not fit.
    Line wholeWords;
    float pen = 0, inked = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        pen += advanceOf(paragraph[i], style);
        if (paragraph[i] == U' ') {
            if (inked > 0) wholeWords = {paragraph.substr(0, i + 1), inked};
            continue;
        }
        const float edge = pen - style.letterSpacing;
        // With a limit of 5, no letter spacing and every character 1 em wide, "abc def" overflows
        // at the e and returns "abc " with width 3, while "abcdefg" is cut to "abcde". The first
        // letter is accepted at any width, so a paragraph that is not empty always gets shorter
        // and the caller's loop ends.
        if (edge > limit && i > 0) return wholeWords.letters.empty() ? Line{paragraph.substr(0, i), inked} : wholeWords;
        inked = edge;
    }
    return {paragraph, inked};
}

/// A text broken into lines at one size.
struct Block {
    // These are views into the text given to the constructor, which must outlive them.
    std::vector<Line> lines;
    float size = 0;
    float lineStep = 0;
    Vec2 extent;

    Block(std::u32string_view text, const TextStyle& style, float size, float width) : size(size) {
        const float limit = style.wrap ? (width + fitTolerance) / size : infinity;
        // The <= gives an empty text one empty line, and a text that ends in a newline an empty
        // last line.
        for (std::size_t start = 0; start <= text.size();) {
            std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
            start += paragraph.size() + 1;
            do {
                lines.push_back(firstLine(paragraph, style, limit));
                paragraph.remove_prefix(lines.back().letters.size());
                extent.x = std::max(extent.x, lines.back().width * size);
            } while (!paragraph.empty());
        }
        const float lineHeight = typeface(style.bold).lineHeight() * size;
        lineStep = lineHeight * style.lineSpacing;
        extent.y = lineHeight + lineStep * (lines.size() - 1);
    }

    bool fits(Rect box) const { return extent.x <= box.width + fitTolerance && extent.y <= box.height + fitTolerance; }
};

Block fitBlock(std::u32string_view text, const TextStyle& style, Rect box) {
    Block block(text, style, style.size, box.width);
    // The text is broken anew at each size, as smaller letters put more on a line. From 20 with a
    // minSize of 18.5 the sizes are 20, 19 and 18.5, and the last is kept even if it does not fit.
    while (style.minSize > 0 && block.size > style.minSize && !block.fits(box))
        block = Block(text, style, std::max(style.minSize, block.size * shrinkStep), box.width);
    return block;
}

/// `pen` is the start of the baseline, and `em` the text's size, both in pixels.
void placeLine(const Line& line, const TextStyle& style, Vec2 pen, float em, std::vector<GlyphQuad>& quads) {
    const int shifts = em <= smallPixelSize ? shiftsPerPixel : 1;
    // Rounding lets similar sizes share pictures, while the pen advances by the exact size: 20.4
    // is drawn at 61 / 3 = 20.33, and 40.3 at 40. A size of 200 is drawn at 160 and stretched by
    // 1.25.
    const float pixelSize = clamp(std::round(em * shifts) / shifts, 1, largestPixelSize);
    const float stretch = em > largestPixelSize ? em / largestPixelSize : 1;
    for (char32_t letter : line.letters) {
        if (letter > U' ') {
            // The place is split into a whole pixel and a shift that the picture is drawn with:
            // 10.4 gives 31 steps, so pixel 10 and shift 1. floor() keeps the shift from going
            // negative left of the origin: -0.4 gives -1 step, so pixel -1 and shift 2.
            const float steps = style.onPixels ? std::round(pen.x * shifts) : 0;
            const float whole = std::floor(steps / shifts);
            const Glyph glyph = glyphCache().find(letter, style.bold, pixelSize, roundToInt(steps - whole * shifts));
            const Vec2 place = style.onPixels ? Vec2(whole, std::round(pen.y)) : pen;
            const Vec2 corner = place + Vec2(glyph.offset) * stretch;
            const Vec2 size = Vec2(glyph.size) * stretch;
            if (size.x > 0) quads.push_back({{corner.x, corner.y, size.x, size.y}, glyph.uv});
        }
        pen.x += advanceOf(letter, style) * em;
    }
}

std::vector<GlyphQuad> placeBlock(const Block& block, const TextStyle& style, Rect box, float pixelsPerUnit) {
    const Vec2 align = alignmentFraction(style.align);
    // With y up, a text of height 40 centred in a box from 0 to 100 has its top at 30 + 40 = 70. A
    // text too tall for its box overflows downwards when aligned to the top.
    const float top = box.y + (box.height - block.extent.y) * align.y + block.extent.y;
    float baseline = top - typeface(style.bold).ascent() * block.size;

    std::vector<GlyphQuad> quads;
    for (const Line& line : block.lines) {
        const float left = box.x + (box.width - line.width * block.size) * align.x;
        placeLine(line, style, Vec2(left, baseline) * pixelsPerUnit, block.size * pixelsPerUnit, quads);
        baseline -= block.lineStep;
    }
    for (GlyphQuad& quad : quads) {
        const Vec2 corner = quad.place.min() / pixelsPerUnit, size = quad.place.size() / pixelsPerUnit;
        quad.place = {corner.x, corner.y, size.x, size.y};
    }
    return quads;
}

}  // namespace

Vec2 alignmentFraction(TextAlign align) {
    // Relies on the order of TextAlign, three to a row from the top: Centre is 4, so column 1 and
    // row 1 give (0.5, 0.5).
    const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    return {column / 2.0f, 1 - row / 2.0f};
}

const GlyphAtlas& glyphAtlas() {
    return glyphCache().atlas;
}

Vec2 measureText(std::string_view text, const TextStyle& style, float width) {
    if (!(style.size > 0)) return {};
    return Block(decodeUtf8(text), style, style.size, width).extent;
}

TextLayout layOutText(std::string_view text, const TextStyle& style, Rect box, float pixelsPerUnit) {
    TextLayout layout{.atlasGeneration = glyphAtlas().generation};
    if (!(style.size > 0) || !(pixelsPerUnit > 0)) return layout;

    const std::u32string letters = decodeUtf8(text);
    const Block block = fitBlock(letters, style, box);
    layout.extent = block.extent;
    layout.size = block.size;
    layout.glyphs = placeBlock(block, style, box, pixelsPerUnit);
    if (layout.atlasGeneration != glyphAtlas().generation) {
        // The atlas ran full on the way and took the first letters with it.
        layout.atlasGeneration = glyphAtlas().generation;
        // Placing everything again draws the lost letters anew. The generation was noted before
        // this pass, so another wipe during it would leave the layout marked as outdated.
        layout.glyphs = placeBlock(block, style, box, pixelsPerUnit);
    }
    return layout;
}

}  // namespace engine
