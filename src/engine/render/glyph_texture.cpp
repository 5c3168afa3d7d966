/*
 * Mirrors the glyph atlas's coverage into the alpha of one lasting white texture, copying only the
 * rows that may differ since the last call.
 */
#include "engine/render/glyph_texture.h"

#include <algorithm>

#include "engine/render/font.h"

namespace engine {

const TextureRef& glyphTexture() {
    static const TextureRef texture = [] {
        auto blank = std::make_shared<Texture>(Picture(Vec2i(GlyphAtlas::side), {255, 255, 255, 0}));
        blank->mipmapped = false;
        return TextureRef(blank);
    }();
    static GlyphAtlas copied;  // Only its counts are kept.

    const GlyphAtlas& atlas = glyphAtlas();
    if (copied.revision == atlas.revision) return texture;

    // Rows finished by the last copy are skipped unless the generation changed.
    const int first = copied.generation == atlas.generation ? copied.finishedRows : 0;
    // If 200 rows were used and now 40, all 200 are overwritten, so no old letters linger.
    const int end = std::max(copied.usedRows, atlas.usedRows);
    std::vector<Pixel>& pixels = texture->edit().pixels;
    for (int i = first * GlyphAtlas::side; i < end * GlyphAtlas::side; ++i) pixels[i].a = atlas.coverage[i];
    texture->changedRows(first, end);
    copied = {{}, atlas.usedRows, atlas.finishedRows, atlas.revision, atlas.generation};
    return texture;
}

}  // namespace engine
