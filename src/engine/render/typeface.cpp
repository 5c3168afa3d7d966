#include "engine/render/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <string_view>

#include "engine/core/error.h"
#include "engine/storage/files.h"

namespace engine {

namespace {

constexpr float stepsPerPixel = 64;  // FreeType counts in 26.6 fixed point.

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// FreeType reads only the tables that it needs at once, and the letters as they are drawn: a font cut short would
/// open, and its letters would come out blank.
bool tablesFitIn(std::string_view font) {
    constexpr std::size_t directorySize = 12, entrySize = 16;
    if (font.size() < directorySize) return false;
    const std::uint32_t kind = bigEndian(font, 0, 4);
    if (kind != 0x00010000 && kind != 0x4f54544f && kind != 0x74727565) return true;  // Not one that we can check.
    const std::size_t tables = bigEndian(font, 4, 2);
    if (font.size() < directorySize + tables * entrySize) return false;
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t entry = directorySize + table * entrySize;
        const std::uint64_t offset = bigEndian(font, entry + 8, 4), length = bigEndian(font, entry + 12, 4);
        if (offset + length > font.size()) return false;
    }
    return true;
}

}  // namespace

struct Typeface::Face {
    std::string bytes;  ///< The font's file, which FreeType goes on reading.
    FT_Library library = nullptr;
    FT_Face font = nullptr;

    ~Face() { FT_Done_FreeType(library); }
    float ems(long fontUnits) const { return static_cast<float>(fontUnits) / font->units_per_EM; }
};

Typeface::Typeface(const std::filesystem::path& file) : face(std::make_unique<Face>()) {
    face->bytes = readFile(file).value_or("");
    if (!face->bytes.empty() && !tablesFitIn(face->bytes)) throw Error("{} is a font that is cut short", file.string());
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face->bytes.data());
    if (FT_Init_FreeType(&face->library) ||
        FT_New_Memory_Face(face->library, bytes, static_cast<FT_Long>(face->bytes.size()), 0, &face->font) ||
        !FT_IS_SCALABLE(face->font))
        throw Error("{} is not a font that can be read", file.string());
}

Typeface::~Typeface() = default;

float Typeface::ascent() const {
    return face->ems(face->font->ascender);
}

float Typeface::lineHeight() const {
    return face->ems(face->font->height);
}

float Typeface::advance(char32_t letter) const {
    FT_Fixed fontUnits = 0;
    FT_Get_Advance(face->font, FT_Get_Char_Index(face->font, letter), FT_LOAD_NO_SCALE, &fontUnits);
    return face->ems(fontUnits);
}

GlyphBitmap Typeface::draw(char32_t letter, float pixelSize, float shift) const {
    FT_Face font = face->font;
    // Light hinting only moves edges up and down, which keeps small text crisp without changing its width.
    if (FT_Set_Char_Size(font, 0, roundToInt(pixelSize * stepsPerPixel), 0, 0) ||
        FT_Load_Char(font, letter, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP))
        return {};
    FT_Outline_Translate(&font->glyph->outline, roundToInt(shift * stepsPerPixel), 0);
    if (FT_Render_Glyph(font->glyph, FT_RENDER_MODE_LIGHT)) return {};

    const FT_Bitmap& drawn = font->glyph->bitmap;
    GlyphBitmap bitmap;
    bitmap.size = Vec2i(drawn.width, drawn.rows);
    bitmap.offset = {font->glyph->bitmap_left, font->glyph->bitmap_top - bitmap.size.y};
    for (int row = bitmap.size.y - 1; row >= 0; --row) {
        const unsigned char* first = drawn.buffer + row * drawn.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + drawn.width);
    }
    return bitmap;
}

}  // namespace engine
