#pragma once

#include <string>

#include "engine/render/font.h"
#include "engine/render/renderer.h"

namespace engine {

/// Unlit text in the object's x-y plane, to be read by someone who looks along its forward axis.
class WorldText : public Renderer {
public:
    std::string text;
    float size = 0.1f;  ///< Metres: the height of the em square.
    Color color;
    bool bold = false;
    TextAlign align = TextAlign::Centre;  ///< Which point of the text lies on the object.
    float width = 0;                      ///< Metres at which lines break; 0 for never.

    Bounds bounds() const override;
    void draw(DrawList& list) const override;

    static void describe(Type<WorldText>& type);

private:
    const TextLayout& layout(float emPixels) const;
    Vec3 toWorld(Vec2 layoutPoint) const;

    mutable TextLayout laidOut;
    mutable std::string laidOutText;
    mutable TextStyle laidOutStyle;
    mutable float laidOutWidth = 0;
};

}  // namespace engine
