#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {
class BoxCollider2D;
class Camera;
}  // namespace engine

/// The drag rule of all puzzles: the point that was grabbed stays under the pointer that grabbed it. An object on the
/// layer "UI" moves in screen pixels, any other at its own depth in front of a camera.
class Draggable : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    bool dragging = false;
    int touch_id = 0;
    engine::Vec3 Off_Set;

    static void describe(engine::Type<Draggable>& type);

protected:
    virtual const engine::Camera& dragCamera() const;
    /// Notes the pointer and, if `movable`, where it holds the object.
    void grab(const engine::PointerEvent& press, bool movable);
    /// Returns the pointer's point, or nothing when its finger is not down.
    std::optional<engine::Vec3> followPointer();

private:
    engine::Vec3 pointAt(engine::Vec2 screenPoint) const;
};

/// A sprite that can be dragged anywhere.
class DragSprite : public Draggable {
public:
    engine::Ref<engine::Camera> customCamera;  ///< The main camera when empty.
    bool spriteDragActive = true;
    engine::Ref<engine::BoxCollider2D> boxCollider;  ///< Its own when empty.
    bool useUpdateMode = false;                      ///< Follows in every frame, not only on drag events.
    bool onlyGameMode = false;                       ///< Only during free play.
    int enableOnGameMode = -1;                       ///< Only in this mode, when 0 or more.

    void activateDrag(bool active);

    void onPointerPress(engine::PointerEvent& event) override;
    void onDragBegin(engine::PointerEvent&) override;
    void onDragMove(engine::PointerEvent&) override;
    void onDragEnd(engine::PointerEvent&) override;

    static void describe(engine::Type<DragSprite>& type);

private:
    void onWake() override;
    const engine::Camera& dragCamera() const override;
    bool modeAllows() const;
    engine::Routine dragUpdate();
};
