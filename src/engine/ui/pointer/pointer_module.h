#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

struct ButtonState {
    bool pressed = false, held = false, released = false;
};

/// What the mouse did in one frame.
struct MouseState {
    std::optional<Vec2> position;  ///< Empty when it points at nothing.
    Vec2 wheel;
    std::array<ButtonState, 3> buttons;  ///< By `PointerButton`.

    /// Straight from the input. A locked cursor points at nothing.
    static MouseState read();
};

/// Decides where the mouse points and which colliders pointers meet. The one enabled last is in charge. Canvases work
/// without one; a scene with neither gets no pointer events.
class PointerModule : public Component {
public:
    LayerMask layers;

    /// Asked once in every frame without a finger on the screen. All events, enter and exit too, follow its answer.
    virtual MouseState readMouse() { return MouseState::read(); }

    static void describe(Type<PointerModule>& type);

protected:
    void onEnable() override;
};

/// What a pointer at this place would meet: canvases by their order first, then the nearest collider.
PointerHit pointerHitAt(Vec2 screenPoint);

}  // namespace engine
