#pragma once

#include "engine/scene/component.h"

namespace engine {

class Brush;

/// Something that fills the rectangle of its object on a canvas. Children are drawn over their parent.
class Graphic : public Component {
public:
    Color color;
    bool blocksPointer = true;
    Color tint;  ///< Multiplies `color`. It belongs to the widget that shows its state on this graphic.

    virtual void draw(Brush& brush, Rect rect) = 0;

    static void describe(Type<Graphic>& type);
};

}  // namespace engine
