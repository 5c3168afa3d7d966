/*
 * Drags an object with the pointer that pressed it and measures the swipe. A press stores the
 * pointer's id, position and offset to the object; each drag step adds that offset to the
 * pointer's place and updates the swipe, and the end of the drag clears the running maximum.
 * Independently of any drag, onFrame can hold a panel inside its parent.
 */
#include "shell/touch/drag_mt.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

using namespace engine;

void keepInsideParent(Object& element, const Object& parent) {
    const Rect own = rectOf(element), room = rectOf(parent);
    Vec3 position = element.localPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // With a parent from -400 to 400 and an element from -50 to 50, the position stays between
        // -350 and 350.
        position[axis] = clamp(position[axis], room.min()[axis] - own.min()[axis], room.max()[axis] - own.max()[axis]);
    }
    element.setLocalPosition(position);
}

void Drag_MT::onWake() {
    if (!panelRectTransform) panelRectTransform = object();
    if (!parentRectTransform) parentRectTransform = object().parent();
}

void Drag_MT::onFrame() {
    if (clampInsideParent) keepInsideParent(*panelRectTransform, *parentRectTransform);
}

Vec3 Drag_MT::pointAt(Vec2 screenPoint) const {
    if (object().componentAbove<Canvas>()) return {screenPoint, 0};
    const Camera& camera = *mainCamera();
    return camera.screenToWorld({screenPoint, object().position().z - camera.object().position().z});
}

void Drag_MT::onPointerPress(PointerEvent& event) {
    touch_id = event.id;
    press_pos = event.pressPosition;
    angle = modulo = 0;
    // Measured from the press point, not the current position, because onDragBegin can run this
    // after the pointer has moved.
    if (Drag) Off_Set = object().position() - pointAt(press_pos);
}

void Drag_MT::onDragBegin(PointerEvent& event) {
    // A button on the object takes the press, but not the drag that follows it.
    if (press_pos != event.pressPosition) onPointerPress(event);
}

void Drag_MT::onDragMove(PointerEvent& event) {
    if (Drag) {
        dragging = true;
        const Vec2 place = pointAt(event.position) + Off_Set;
        if (event.id == touch_id) object().setPosition({place, object().position().z});
    }
    if (Swipe) measureSwipe(event);
}

void Drag_MT::measureSwipe(const PointerEvent& event) {
    const Vec2 swipe = Swipe_C_Rel ? event.delta : event.position - press_pos;
    // With x as the first argument, a swipe of (30, 40) gives about 36.9 degrees, and its length
    // is 50.
    angle = glm::degrees(std::atan2(swipe.x, swipe.y));
    modulo = glm::length(swipe);
    modulo_max = std::max(modulo_max, modulo);
    if (!txt_Debug) return;
    txt_Debug->text =
        fmt::format("Faz Swipe = {}o {} = {}", formatNumber(angle, "F1"), formatNumber(modulo, "F1"), object().name);
}

void Drag_MT::onDragEnd(PointerEvent&) {
    dragging = false;
    // angle and modulo keep the last swipe until the next press.
    if (Swipe) modulo_max = 0;
}

void Drag_MT::describe(Type<Drag_MT>& type) {
    using T = Drag_MT;
    type.members<&T::txt_Debug, &T::Drag, &T::Swipe, &T::Swipe_C_Rel, &T::clampInsideParent, &T::panelRectTransform,
                 &T::parentRectTransform, &T::dragging, &T::touch_id, &T::Off_Set, &T::angle, &T::modulo,
                 &T::modulo_max, &T::press_pos>();
}
