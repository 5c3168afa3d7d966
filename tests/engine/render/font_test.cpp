/*
 * Checks font loading, text measuring, layout in a box and the shared glyph atlas. Measurements
 * are compared with those of a single word, and placements through the quads a layout returns, so
 * few figures depend on the font itself.
 */
#include "engine/render/font.h"

#include "engine/render/typeface.h"
#include "engine/storage/files.h"
#include "support/scene_test.h"

using namespace engine;

namespace {

using FontTest = SceneTest;

Bounds inkOf(const TextLayout& layout) {
    Bounds ink;
    for (const GlyphQuad& glyph : layout.glyphs) {
        ink.include({glyph.place.min(), 0});
        ink.include({glyph.place.max(), 0});
    }
    return ink;
}

TEST_F(FontTest, AFontCutShortIsRefusedByName) {
    const std::filesystem::path whole = findAssetFile({"fonts", ".ttf"}, "regular").value();
    const std::filesystem::path cut = dataFolder() / "cut.ttf";
    ASSERT_TRUE(writeFileSafely(cut, readFile(whole).value().substr(0, std::filesystem::file_size(whole) / 3)));
    EXPECT_THAT([&] { Typeface{cut}; }, testing::ThrowsMessage<Error>(testing::HasSubstr("cut.ttf is a font that is")));
    EXPECT_NO_THROW(Typeface{whole});
}

TEST_F(FontTest, LinesBreakBetweenWordsAndInsideOneThatIsTooLong) {
    const TextStyle style;
    const Vec2 word = measureText("série", style);
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    // Two words and a space fit in 2.5 words' width, so the third wraps. Spaces at a break or at
    // the end add no line, CRLF counts as one break, and width 0 still puts one letter on each
    // line.
    for (const Case& c : {Case{"série série série", infinity, 1}, Case{"série série série", word.x * 2.5f, 2},
                          Case{"série   série ", word.x, 2}, Case{"sériesériesérie", word.x, 3},
                          Case{"série\r\n\nsérie", infinity, 3}, Case{"abc", 0, 3}}) {
        EXPECT_NEAR(measureText(c.text, style, c.width).y, word.y * c.lines, 0.01) << c.text;
    }
    EXPECT_EQ(measureText("série série", {.wrap = false}, 10).y, word.y);
}

TEST_F(FontTest, TextSitsAtItsAlignmentAndShrinksIntoItsBox) {
    // The box spans x 100 to 400 and y 50 to 250 with y upwards, so its top left is (100, 250).
    // The 7 units allow for the gap between a letter's ink and its line.
    const Rect box{100, 50, 300, 200};
    const Bounds topLeft = inkOf(layOutText("H", {.align = TextAlign::TopLeft}, box, 1));
    const Bounds centre = inkOf(layOutText("H", {.align = TextAlign::Centre}, box, 2));
    const Bounds bottomRight = inkOf(layOutText("H", {.align = TextAlign::BottomRight}, box, 1));
    EXPECT_LT(glm::distance(Vec2(topLeft.min.x, topLeft.max.y), Vec2(100, 250)), 7);
    EXPECT_LT(glm::distance(Vec2(centre.centre()), box.centre()), 1.5);
    EXPECT_LT(glm::distance(Vec2(bottomRight.max.x, bottomRight.min.y), Vec2(400, 50)), 7);

    const TextLayout shrunk = layOutText("Restaurar padrões", {.size = 40, .minSize = 8}, {0, 0, 100, 20}, 1);
    EXPECT_LE(inkOf(shrunk).max.x, 101);
    // The lower bound catches text shrunk further than the width of 100 requires.
    EXPECT_GT(inkOf(shrunk).max.x, 88);
    EXPECT_EQ(layOutText("Restaurar padrões", {.size = 40, .minSize = 30}, {0, 0, 100, 20}, 1).size, 30);
}

TEST_F(FontTest, AFullAtlasStartsAfreshAndStillHoldsTheLettersAskedFor) {
    const int generation = glyphAtlas().generation;
    TextLayout layout;
    // Each size needs new glyphs, so the atlas fills until it restarts; the loop then leaves the
    // layout that caused it.
    for (float size = 160; glyphAtlas().generation == generation; --size)
        layout = layOutText("ABCDEFGHIJKLMNOPQRSTUVWXYZÃÇÉÕ", {.size = size}, {0, 0, 9000, 200}, 1);

    ASSERT_EQ(layout.atlasGeneration, glyphAtlas().generation);
    for (const GlyphQuad& glyph : layout.glyphs) {
        // Reads the texels along the glyph's middle row, where a letter lost in the restart would
        // show no full coverage.
        const Vec2i start(Vec2(glyph.uv.x, glyph.uv.centre().y) * float(GlyphAtlas::side));
        const auto row = glyphAtlas().coverage.begin() + start.y * GlyphAtlas::side + start.x;
        EXPECT_EQ(*std::max_element(row, row + roundToInt(glyph.place.width)), 255);
    }
}

}  // namespace
