#pragma once

#include "engine/render/overlay.h"
#include "engine/scene/world.h"

namespace engine {

class Canvas;

/// The canvases of a world: it lays them out in each frame, paints them, and finds what is at a point.
class CanvasStack : public System {
public:
    CanvasStack();

    void add(Canvas& canvas);

    void run(Stage stage) override;
    void paint(Overlay& overlay) const;
    /// The object of the topmost graphic that blocks the pointer there.
    Object* elementAt(Vec2 screenPoint) const;

private:
    std::vector<Canvas*> backToFront() const;

    std::vector<Ref<Canvas>> canvases;
};

}  // namespace engine
