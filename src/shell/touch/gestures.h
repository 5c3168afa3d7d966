#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

/// Moves an interface element as little as it takes to lie within the rectangle of its parent.
void keepInsideParent(engine::Object& element, const engine::Object& parent);

/// Lets the mouse or one finger drag its object, and measures the swipe. An object on the layer "UI" moves in screen
/// pixels, any other at its own depth in front of the main camera.
class Drag_MT : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    engine::Ref<engine::Text> txt_Debug;
    bool Drag = true;
    bool Swipe = true;
    bool Swipe_C_Rel = false;  ///< Measures each step of the drag, not the whole way from the press.
    bool clampInsideParent = false;
    engine::Ref<engine::Object> panelRectTransform, parentRectTransform;  ///< Its own and its parent when empty.

    bool dragging = false;
    int touch_id = 0;
    engine::Vec3 Off_Set;
    float angle = 0;                   ///< Of the swipe: 0 is up, 90 is right.
    float modulo = 0, modulo_max = 0;  ///< Its length, and the longest in this drag.
    engine::Vec2 press_pos;

    void onPointerPress(engine::PointerEvent& event) override;
    void onDragMove(engine::PointerEvent& event) override;
    void onDragEnd(engine::PointerEvent&) override;

    static void describe(engine::Type<Drag_MT>& type);

private:
    void onWake() override;
    void onFrame() override;
    engine::Vec3 placeOf(engine::Vec2 screenPoint) const;
    void measureSwipe(engine::Vec2 swipe);
};

/// Two fingers that come together enlarge its object.
class Inspect_Zoom : public engine::Component {
public:
    float perspectiveZoomSpeed = 0.5f;  ///< Scenes may set it; only the other one counts.
    float orthoZoomSpeed = 0.5f;

    static void describe(engine::Type<Inspect_Zoom>& type);

private:
    void onFrame() override;
};

/// Two fingers that move apart enlarge a canvas.
class PinchZoom : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    float zoomSpeed = 0.5f;

    static void describe(engine::Type<PinchZoom>& type);

private:
    void onFrame() override;
};

/// A probe for trying out a device: it reports the pointer events that reach it, and can be dragged.
class Arrasta_Touch : public engine::Component,
                      public engine::HoverHandler,
                      public engine::PressHandler,
                      public engine::ClickHandler,
                      public engine::DragHandler {
public:
    static inline int enter = 0, exit = 0, down = 0, up = 0;

    engine::Ref<engine::Text> txt_temp;

    void onPointerEnter(engine::PointerEvent&) override { report("Enter", &enter); }
    void onPointerExit(engine::PointerEvent&) override { report("Exit", &exit); }
    void onPointerPress(engine::PointerEvent&) override { report("Press", &down); }
    void onPointerRelease(engine::PointerEvent&) override { report("Release", &up); }
    void onPointerClick(engine::PointerEvent&) override { report("Click", nullptr); }
    void onDragMove(engine::PointerEvent&) override;

    static void describe(engine::Type<Arrasta_Touch>& type);

private:
    void report(const char* event, int* counter);
};
