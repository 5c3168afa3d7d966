/*
 * Lets the player toss or carry a physics object with the pointer, and keeps an object's sound in
 * step with the game's state. A press stamps the time and, within the reach that Cursor_Obj
 * reports, may begin a drag; each frame then moves the dragged body, and the release lets it go. A
 * click tosses the body only if it came soon enough after the press, so both gestures depend on
 * that one time stamp. The sound component works apart from this, polling the game state each
 * frame.
 */
#include "adventure/objects/clicking/obj_interact.h"

#include "adventure/interface/saves/sav_control.h"
#include "adventure/objects/clicking/cursor_obj.h"
#include "adventure/objects/clicking/interaction.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"
#include "shell/settings/inputs.h"

using namespace engine;

namespace {

constexpr float liftFactor = 10, tiltFactor = 2;  ///< Of the toss's strength: at the centre, and under the pointer.
constexpr float tossRayLength = 10;
constexpr float flickThreshold = 0.5f;  ///< On a mouse axis.
constexpr float flickTorque = 30;
constexpr float degreesPerScroll = 100, metresPerScroll = 3;

/// -1, 0 or 1.
float flickAlong(std::string_view axis) {
    const float motion = input::axis(axis);
    // A motion of 0.4 counts as none and -0.7 as -1, so a flick's speed beyond the threshold does
    // not matter.
    return std::abs(motion) >= flickThreshold ? glm::sign(motion) : 0;
}

}  // namespace

void Obj_Interact::onWake() {
    if (!rb) rb = object().component<RigidBody>();
}

bool Obj_Interact::allowedInteraction() const {
    return interactionAllowed(unlockedCursor, inactiveWeapon);
}

void Obj_Interact::onPointerPress(PointerEvent&) {
    if (!allowedInteraction()) return;
    // Stamped even when the object is out of reach, as the click and the carrying both measure
    // from here.
    pressStart = static_cast<float>(gameTime());
    if (Cursor_Obj::alcance) {
        if (enterCursorSnd) Gui_Control::instance->Play_Sound(enterCursorSnd);
        if (allowDrag && !isDragging && input::pressed(Key::Mouse1)) pickUp();
    }
    if (isDragging && (input::released(Key::Mouse1) || !Cursor_Obj::alcance)) setDragging(false);
}

void Obj_Interact::onPointerClick(PointerEvent&) {
    if (!allowedInteraction()) return;
    pressEnd = static_cast<float>(gameTime());
    // With the default 0.2, a press at 10.0 and a click at 10.15 toss the object; a click at 10.3
    // does not.
    if (pressEnd - pressStart <= longPressTime && allowClick && Cursor_Obj::alcance) toss();
}

void Obj_Interact::onFrame() {
    // Holds the body still while a save loads, so that leftover motion does not carry it off.
    if (Sav_Control::gameLoading) rb->velocity = rb->angularVelocity = {};
    // Carrying starts after half the long press, 0.1 seconds by default, so a brief press does not
    // move the object.
    if (isDragging && gameTime() - pressStart > longPressTime / 2) carry();
}

// Records the pose relative to the camera and pointer, so that carry can rebuild it without a
// jump. The distance must be set first, because pointUnderPointer reads it.
void Obj_Interact::pickUp() {
    dragging_distance = Cursor_Obj::distance;
    off_set_x = object().euler().x;
    off_set_y = mainCamera()->object().euler().y - object().euler().y;
    off_set_3d = object().position() - pointUnderPointer();
    setDragging(true);
}

void Obj_Interact::setDragging(bool dragging) {
    isDragging = dragging;
    // A kinematic body ignores forces and gravity, which would otherwise fight the positions set
    // by carry.
    rb->kinematic = dragging;
}

// The scroll wheel turns, tilts or, with neither button held, moves the object nearer or farther,
// but not below min_drag_dist. Holding both turns and tilts at once.
void Obj_Interact::carry() {
    const float scroll = input::axis(Inputs::axisW);
    const bool turning = input::buttonHeld("Fire3"), tilting = input::held(Key::LeftAlt);
    if (turning) off_set_y += scroll * degreesPerScroll;
    if (tilting) off_set_x += scroll * degreesPerScroll;
    if (!turning && !tilting) dragging_distance = std::max(dragging_distance + scroll * metresPerScroll, min_drag_dist);

    // The object keeps its angle to the camera: picked up at yaw 30 with the camera at 90, the
    // offset is 60, and a camera turned to 100 gives 40.
    object().setEuler({off_set_x, mainCamera()->object().euler().y - off_set_y, object().euler().z});
    object().setPosition(pointUnderPointer() + off_set_3d * object().localScale().x);
}

void Obj_Interact::toss() {
    if (clickSnd) Gui_Control::instance->Play_Sound(clickSnd);
    const Camera& camera = *mainCamera();
    // With the default strength this is 9.8 * 10 = 98 through the centre, while the push below is
    // 19.6 at the point hit, which tips the body if that is off centre.
    rb->addForce(worldUp * força_up * liftFactor);
    if (auto hit = castRay(camera.screenRay(input::mousePosition()), tossRayLength)) {
        rb->addForceAt(worldUp * força_up * tiltFactor, hit->point);
    }
    // Sideways flicks spin the body about the camera's up axis and vertical ones about its right
    // axis, so the spin follows the player's view.
    rb->addTorque(-flickTorque * flickAlong(Inputs::axisX) * camera.object().up());
    rb->addTorque(flickTorque * flickAlong(Inputs::axisY) * camera.object().right());
}

Vec3 Obj_Interact::pointUnderPointer() const {
    return mainCamera()->screenToWorld({input::mousePosition(), dragging_distance});
}

void Obj_Interact::describe(Type<Obj_Interact>& type) {
    using T = Obj_Interact;
    type.member<&T::força_up>("força_up");
    type.members<&T::rb, &T::unlockedCursor, &T::inactiveWeapon, &T::longPressTime, &T::pressStart, &T::pressEnd,
                 &T::allowClick, &T::allowDrag, &T::min_drag_dist, &T::enterCursorSnd, &T::clickSnd, &T::isDragging,
                 &T::dragging_distance, &T::off_set_y, &T::off_set_x, &T::off_set_3d, &T::allowedInteraction>();
}

void Obj_Sound::onStart() {
    if (!sndSource) sndSource = object().component<AudioSource>();
}

void Obj_Sound::onFrame() {
    // With no source assigned or found at start, the component switches itself off instead of
    // testing again each frame.
    if (!sndSource) {
        setEnabled(false);
        return;
    }
    const bool silent = Gui_Control::instance->Mute_Sound || Control_0::gamePaused || Control_0::gameMode == Mode::Idle;
    // Acts only on a change, so pause and resume are not repeated every frame.
    if (silent == mute) return;
    mute = sndSource->mute = silent;
    silent ? sndSource->pause() : sndSource->resume();
}

void Obj_Sound::describe(Type<Obj_Sound>& type) {
    type.members<&Obj_Sound::mute, &Obj_Sound::sndSource>();
}
