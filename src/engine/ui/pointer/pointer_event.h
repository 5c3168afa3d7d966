#pragma once

#include "engine/scene/object.h"

// A component takes pointer events by inheriting the handlers that it needs. Events reach the enabled components of
// the interface element or collider under the pointer, or else of its nearest ancestor that has such a handler.
namespace engine {

enum class PointerButton { Left, Right, Middle };

/// What lies under a point of the screen.
struct PointerHit {
    Ref<Object> object;
    bool onCanvas = false;
    Vec3 point;  ///< In the world, for a collider.
    float distance = 0;
};

/// One finger, or one button of the mouse.
struct PointerEvent {
    int id = -1;  ///< A finger's id, or -1, -2 and -3 for the left, right and middle button.
    PointerButton button = PointerButton::Left;
    Vec2 position;  ///< Screen pixels.
    Vec2 delta;     ///< Since the last frame.
    Vec2 pressPosition;
    Vec2 wheel;           ///< Notches.
    int clickCount = 0;   ///< 2 for the second press of a double click.
    PointerHit over;      ///< What is under the pointer now.
    Ref<Object> dragged;  ///< The object that takes this press's drag. A handler empties it to call the drag off.
    bool dragging = false;
};

class HoverHandler {
public:
    virtual void onPointerEnter(PointerEvent&) {}
    virtual void onPointerExit(PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class PressHandler {
public:
    virtual void onPointerPress(PointerEvent&) {}
    /// Goes to the pressed object wherever the pointer is by then.
    virtual void onPointerRelease(PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// A press and a release over the same object, with any button.
    virtual void onPointerClick(PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    virtual void onDragBegin(PointerEvent&) {}
    virtual void onDragMove(PointerEvent&) {}  ///< In each frame in which the pointer moved.
    virtual void onDragEnd(PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// A drag was let go over this object. It comes before the dragged object's `onDragEnd`.
    virtual void onDrop(PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    virtual void onWheel(PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace engine
