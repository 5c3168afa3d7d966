/*
 * Refuses bad tile sizes as a material is read, and settles its blend, gloss and metal once it is
 * loaded.
 */
#include "engine/render/material.h"

#include "engine/scene/describe/type.h"

namespace engine {

Material::Tile Material::Tile::fromData(const Data& data) {
    Vec2 metres = data.isScalar() ? Vec2(data.number()) : readAs<Vec2>(data);
    // Both sides 0 means untiled and passes; 2 by 0 is refused.
    if (metres != Vec2() && (metres.x <= 0 || metres.y <= 0)) data.fail("a tile's sides must be above 0");
    return {metres};
}

void Material::onLoaded() {
    // A blend that is already Cutout or Additive stays, however translucent the colour.
    if (blend == Blend::Opaque && color.a < 1) blend = Blend::Alpha;
    gloss = clamp01(gloss);
    metal = clamp01(metal);
}

void Material::describe(Type<Material>& type) {
    type.members<&Material::color, &Material::texture, &Material::tile, &Material::gloss, &Material::metal,
                 &Material::emission, &Material::blend, &Material::unlit, &Material::twoSided, &Material::decal>();
}

}  // namespace engine
