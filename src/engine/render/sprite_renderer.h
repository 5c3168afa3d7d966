#pragma once

#include <array>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

/// An unlit picture in the object's x-y plane, seen from both sides.
class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;
    void draw(DrawList& list) const override;

    static void describe(Type<SpriteRenderer>& type);

private:
    std::array<Vec3, 4> corners() const;
};

}  // namespace engine
