#pragma once

#include "engine/core/data.h"
#include "engine/render/texture.h"

namespace engine {

/// How a surface looks. The file assets/materials/NAME.yaml holds a map of these fields. Where a scene file asks for
/// a material it takes NAME or such a map, in which `base: NAME` gives the values to start from.
struct Material {
    static constexpr AssetFormat format{"materials", ".yaml"};

    enum class Blend {
        Opaque,
        Cutout,    ///< Pixels less than half opaque are left out: leaves, wire mesh.
        Alpha,     ///< Glass, smoke, stains.
        Additive,  ///< Flashes and glows.
    };

    /// Scene files write one number, or two for across and up.
    struct Tile {
        Vec2 metres;

        static Tile fromData(const Data& data);
    };

    Color color;
    TextureRef texture;
    Tile tile;        ///< Metres after which the texture repeats. Left out, the texture is fitted to each face.
    float gloss = 0;  ///< 0 is chalk, 1 a mirror. From `visibleGloss` up a surface costs more to draw.
    float metal = 0;  ///< 0 to 1: how far reflections take the surface's colour and replace its matte look.
    Color emission{0, 0, 0, 1};   ///< Times the texture.
    Blend blend = Blend::Opaque;  ///< A translucent `color` makes it `Alpha`.
    bool unlit = false;
    bool twoSided = false;
    bool decal = false;  ///< Wins over the surface that it lies on: holes, painted lines, posters.

    static constexpr float visibleGloss = 0.2f;

    bool transparent() const { return blend == Blend::Alpha || blend == Blend::Additive; }
    bool tiled() const { return tile.metres.x > 0; }

    static void describe(Type<Material>& type);
    void onLoaded();
};

using MaterialRef = AssetRef<Material>;

}  // namespace engine
