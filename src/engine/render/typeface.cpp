#include "engine/render/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>

#include "engine/core/error.h"
#include "engine/storage/files.h"

namespace engine {

namespace {
constexpr float stepsPerPixel = 64;  // FreeType counts in 26.6 fixed point.
}

struct Typeface::Face {
    std::string bytes;  ///< The font's file, which FreeType goes on reading.
    FT_Library library = nullptr;
    FT_Face font = nullptr;

    ~Face() { FT_Done_FreeType(library); }
    float ems(long fontUnits) const { return static_cast<float>(fontUnits) / font->units_per_EM; }
};

Typeface::Typeface(const std::filesystem::path& file) : face(std::make_unique<Face>()) {
    face->bytes = readFile(file).value_or("");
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
