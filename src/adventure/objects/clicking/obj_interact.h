#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/pointer/pointer_event.h"

/// A loose object that a click tosses and the right button carries. It needs a `Cursor_Obj`, which measures the reach.
class Obj_Interact : public engine::Component, public engine::PressHandler, public engine::ClickHandler {
public:
    engine::Ref<engine::RigidBody> rb;                  ///< The object's own when empty.
    bool unlockedCursor = true, inactiveWeapon = true;  ///< See `interactionAllowed`.
    float longPressTime = 0.2f;                         ///< Seconds after which a press is no click.
    bool allowClick = true, allowDrag = true;
    float força_up = 9.8f;  ///< The strength of the toss.
    float min_drag_dist = 0.5f;
    engine::AudioClipRef enterCursorSnd, clickSnd;

    float pressStart = 0, pressEnd = 0;
    bool isDragging = false;
    float dragging_distance = 0;
    float off_set_y = 0;  ///< The camera's yaw less the object's.
    float off_set_x = 0;  ///< The object's pitch.
    engine::Vec3 off_set_3d;

    bool allowedInteraction() const;

    static void describe(engine::Type<Obj_Interact>& type);

private:
    void onWake() override;
    void onFrame() override;
    void onPointerPress(engine::PointerEvent&) override;
    void onPointerRelease(engine::PointerEvent&) override { setDragging(false); }
    void onPointerClick(engine::PointerEvent&) override;

    void pickUp();
    void setDragging(bool dragging);
    void carry();
    void toss();
    engine::Vec3 pointUnderPointer() const;
};

/// Holds its object's sound while the game is muted, paused or idle.
class Obj_Sound : public engine::Component {
public:
    engine::Ref<engine::AudioSource> sndSource;  ///< The object's own when empty.
    bool mute = false;

    static void describe(engine::Type<Obj_Sound>& type);

private:
    void onStart() override;
    void onFrame() override;
};
