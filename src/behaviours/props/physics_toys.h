#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {
class RigidBody;
}

/// A body that the left button tosses and the right button carries; the wheel moves it nearer and farther.
class PhysicsToy : public engine::Component, public engine::PressHandler {
public:
    bool allow_drag = true;
    float min_drag_dist = 2;

    engine::Ref<engine::RigidBody> rb;  ///< The object's own.
    bool mouse_dragging_over = false;   ///< It is being carried.
    float dragging_distance = 0;        ///< From the camera.
    float off_set_y = 0;                ///< Degrees between the camera's heading and its own.
    engine::Vec3 off_set_3d;

    void onPointerRelease(engine::PointerEvent&) override { drop(); }

    static void describe(engine::Type<PhysicsToy>& type);

protected:
    /// Lifts the whole body by ten times `lift`, and pushes where the pointer meets it.
    void toss(float lift, engine::Vec3 pushAtPointer);
    /// Does nothing unless the right button has just gone down.
    void pickUp(float distance);
    void carry(float wheel);
    void drop();

private:
    void onWake() override;
};

/// A toy that answers within the reach of its `Cursor_Obj`, and spins when it is flicked.
class Mouse_Clik : public PhysicsToy, public engine::ClickHandler {
public:
    float força_up = 9.8f;
    bool Som_Inicial = false;  ///< Plays its sound on the first press.
    bool Som_Acao = false;     ///< Plays it on one later press.

    void onPointerPress(engine::PointerEvent& event) override;
    void onPointerClick(engine::PointerEvent& event) override;

    static void describe(engine::Type<Mouse_Clik>& type);

private:
    void onFrame() override;
    void onPhysicsStep() override;
    void playSoundOnce();
};

/// A toy that answers at any distance.
class Mouse_Poke : public PhysicsToy {
public:
    float upForce = 9.8f;
    engine::Vec3 forceVector;  ///< The push at the pointer; upwards when zero.

    void onPointerPress(engine::PointerEvent& event) override;

    static void describe(engine::Type<Mouse_Poke>& type);

private:
    void onFrame() override;
};
