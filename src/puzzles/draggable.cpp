/*
 * Moves an object with the mouse or finger that holds it. A press notes the finger and the gap
 * between object and pointer; following then turns the pointer's screen point into the object's
 * space and adds that gap, so a grab must come first. The sprite variant follows either on drag
 * events or in a routine that runs once a frame, and only in the game modes it is set to.
 */
#include "puzzles/draggable.h"

#include "engine/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "shell/game/control_0.h"

using namespace engine;

const Camera& Draggable::dragCamera() const {
    return *mainCamera();
}

Vec3 Draggable::pointAt(Vec2 screenPoint) const {
    if (object().layer() == layerNamed("UI")) return {screenPoint, 0};
    const Camera& camera = dragCamera();
    // The depth is the gap in z: an object at z 0 before a camera at z -10 is tracked 10 units
    // away.
    return camera.screenToWorld({screenPoint, object().position().z - camera.object().position().z});
}

void Draggable::grab(const PointerEvent& press, bool movable) {
    touch_id = press.id;
    if (movable) Off_Set = object().position() - pointAt(press.position);
}

std::optional<Vec3> Draggable::followPointer() {
    const std::vector<Touch>& fingers = input::touches();
    auto own = std::find_if(fingers.begin(), fingers.end(), [&](const Touch& finger) { return finger.id == touch_id; });
    // While other fingers are down but not the one that pressed, the object stays put instead of
    // jumping to them. With no finger at all the mouse is read.
    if (!fingers.empty() && own == fingers.end()) return std::nullopt;

    const Vec3 point = pointAt(fingers.empty() ? input::mousePosition() : own->position);
    object().setPosition({Vec2(point + Off_Set), object().position().z});
    return point;
}

void Draggable::describe(Type<Draggable>& type) {
    type.members<&Draggable::dragging, &Draggable::touch_id, &Draggable::Off_Set>();
}

void DragSprite::onWake() {
    if (!boxCollider) boxCollider = object().component<BoxCollider2D>();
}

const Camera& DragSprite::dragCamera() const {
    return customCamera ? *customCamera : Draggable::dragCamera();
}

bool DragSprite::modeAllows() const {
    const int mode = Control_0::gameMode;
    return (!onlyGameMode || mode == Mode::Play) && (enableOnGameMode < 0 || mode == enableOnGameMode);
}

void DragSprite::activateDrag(bool active) {
    if (boxCollider) boxCollider->setEnabled(active);
    spriteDragActive = active;
    // A `dragUpdate` that is still running ends at its next test of this flag.
    dragging = false;
}

void DragSprite::onPointerPress(PointerEvent& event) {
    if (modeAllows() && !dragging) grab(event, spriteDragActive);
}

void DragSprite::onDragBegin(PointerEvent&) {
    if (!modeAllows() || !spriteDragActive) return;
    dragging = true;
    // Leaves one follower at most, even if the last drag never got its end.
    stopAllRoutines();
    if (useUpdateMode) start(dragUpdate());
}

void DragSprite::onDragMove(PointerEvent&) {
    if (modeAllows() && !useUpdateMode && spriteDragActive && dragging) followPointer();
}

void DragSprite::onDragEnd(PointerEvent&) {
    // Not tied to the mode, so that a drag also ends when the mode has changed meanwhile.
    stopAllRoutines();
    dragging = false;
}

Routine DragSprite::dragUpdate() {
    while (dragging && useUpdateMode && modeAllows()) {
        if (spriteDragActive) followPointer();
        co_await nextFrame();
    }
}

void DragSprite::describe(Type<DragSprite>& type) {
    using T = DragSprite;
    type.base<Draggable>()
        .members<&T::customCamera, &T::spriteDragActive, &T::boxCollider, &T::useUpdateMode, &T::onlyGameMode,
                 &T::enableOnGameMode, &T::activateDrag>();
}
