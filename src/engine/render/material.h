#pragma once

#include <memory>
#include <string>

#include "engine/core/data.h"
#include "engine/render/texture.h"

namespace engine {

struct Material;
using MaterialRef = std::shared_ptr<const Material>;

/// How a surface looks. The file assets/materials/NAME.yaml holds a map of these fields. Where a scene file asks for
/// a material it takes NAME, a plain "#rrggbb", or such a map, in which `base: NAME` gives the values to start from.
struct Material {
    enum class Blend {
        Opaque,
        Cutout,    ///< Pixels less than half opaque are left out: leaves, wire mesh.
        Alpha,     ///< Glass, smoke, stains.
        Additive,  ///< Flashes and glows.
    };

    std::string name;  ///< Empty for one written in place.
    Color color;
    TextureRef texture;
    Vec2 tile;        ///< Metres (one number or two) after which the texture repeats; 0 fits it to each face.
    float gloss = 0;  ///< 0 is chalk, 1 a mirror. Anything above 0 costs more to draw.
    float metal = 0;  ///< 0 to 1: how far reflections take the surface's colour and replace its matte look.
    Color emission{0, 0, 0, 1};
    Blend blend = Blend::Opaque;  ///< `Alpha` by default when `color` is translucent.
    bool unlit = false;
    bool twoSided = false;
    bool decal = false;  ///< Wins over the surface that it lies on: holes, painted lines, posters.

    bool transparent() const { return blend == Blend::Alpha || blend == Blend::Additive; }

    static MaterialRef load(const std::string& path);
    static MaterialRef read(const Data& data);
};

}  // namespace engine
