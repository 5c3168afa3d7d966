#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite, or plain colour without one.
class Image : public Graphic {
public:
    static constexpr float artPixelsPerUnit = 2;  ///< Sliced art is drawn at twice its size, for dense screens.

    SpriteRef sprite;
    float slice = 0;  ///< Canvas units at each edge that keep their size while the middle stretches.
    bool keepAspect = false;

    void draw(Brush& brush, Rect rect) override;

    static void describe(Type<Image>& type);

private:
    void drawSliced(Brush& brush, Rect rect) const;
};

/// A window onto a texture, which repeats beyond its edges.
class RawImage : public Graphic {
public:
    TextureRef texture;
    Rect window{0, 0, 1, 1};  ///< In fractions of the texture.

    void draw(Brush& brush, Rect rect) override;

    static void describe(Type<RawImage>& type);
};

}  // namespace engine
