#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {
class Text;
}

/// Moves an interface element just far enough that all of it lies inside `parent`.
void keepInsideParent(engine::Object& element, const engine::Object& parent);

/// Lets the mouse, or the finger that pressed it, drag its object, and measures the swipe.
class Drag_MT : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    engine::Ref<engine::Text> txt_Debug;  ///< Shows the swipe.
    bool Drag = true;
    bool Swipe = true;
    bool Swipe_C_Rel = false;  ///< The swipe counts from the last step, not from the press.
    bool clampInsideParent = false;
    engine::Ref<engine::Object> panelRectTransform, parentRectTransform;  ///< Its object and the parent when empty.

    bool dragging = false;
    int touch_id = 0;
    engine::Vec3 Off_Set;  ///< From the pointer to the object, at the press.
    float angle = 0;       ///< Of the swipe: 0 is up, 90 to the right.
    float modulo = 0;      ///< Its length in pixels.
    float modulo_max = 0;
    engine::Vec2 press_pos;

    void onPointerPress(engine::PointerEvent& event) override;
    void onDragBegin(engine::PointerEvent& event) override;
    void onDragMove(engine::PointerEvent& event) override;
    void onDragEnd(engine::PointerEvent&) override;

    static void describe(engine::Type<Drag_MT>& type);

private:
    void onWake() override;
    void onFrame() override;

    engine::Vec3 pointAt(engine::Vec2 screenPoint) const;
    void measureSwipe(const engine::PointerEvent& event);
};
