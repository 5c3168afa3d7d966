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
    static int copiedRevision = 0, copiedRows = 0;

    const GlyphAtlas& atlas = glyphAtlas();
    if (copiedRevision != atlas.revision) {
        std::vector<Pixel>& pixels = texture->edit().pixels;
        const int count = std::max(copiedRows, atlas.usedRows) * GlyphAtlas::side;
        for (int i = 0; i < count; ++i) pixels[i].a = atlas.coverage[i];
        texture->changed();
        copiedRevision = atlas.revision;
        copiedRows = atlas.usedRows;
    }
    return texture;
}

}  // namespace engine
