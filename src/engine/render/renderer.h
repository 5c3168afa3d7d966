#pragma once

#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// Something that cameras draw while it is enabled.
class Renderer : public Component {
public:
    int sortingOrder = 0;  ///< Among see-through things a higher one is drawn on top; equals go by distance.

    /// Whether it is enabled and within the view of a running camera, hidden behind something or not. The answer is
    /// the same with and without drawing.
    bool visible() const;
    virtual Bounds bounds() const = 0;  ///< In the world.
    virtual void draw(DrawList& list) const = 0;

    static void describe(Type<Renderer>& type);

protected:
    void onEnable() override;
    void onDisable() override;
    /// Once in every frame, when everything has its place.
    virtual void advance(float /*seconds*/) {}

private:
    friend class Graphics;
};

}  // namespace engine
