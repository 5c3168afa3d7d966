/*
 * Lets the pointer toss, carry and spin a physics body. A press records how the body sits relative
 * to the camera and pointer and makes it kinematic; each frame then rebuilds its place from those
 * offsets until it is dropped. The two toys differ in when they respond, how distance is measured
 * and what else the mouse does.
 */
#include "behaviours/props/physics_toys.h"

#include "adventure/objects/clicking/cursor_obj.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

Vec2 pointerOnScreen() {
    // A locked cursor has no useful position, so the middle of the view stands in.
    return platform().cursorLocked() ? mainCamera()->viewportToScreen(Vec2(0.5f)) : input::mousePosition();
}

Vec3 underPointer(float depth) {
    return mainCamera()->screenToWorld({pointerOnScreen(), depth});
}

float cameraHeading() {
    return mainCamera()->object().euler().y;
}

/// The sign of a mouse axis that moves briskly, or else 0.
float flick(std::string_view axis) {
    constexpr float brisk = 0.5f;
    const float motion = input::axis(axis);
    // Speed beyond the threshold makes no difference: 0.5 and 3 both give 1, -0.7 gives -1 and 0.3
    // gives 0.
    return std::abs(motion) >= brisk ? std::copysign(1.0f, motion) : 0;
}

}  // namespace

void PhysicsToy::onWake() {
    rb = object().component<RigidBody>();
}

void PhysicsToy::toss(float lift, Vec3 pushAtPointer) {
    constexpr float reach = 10;
    rb->addForce(worldUp * lift * 10.0f);
    // The lift is given regardless; the second push needs a hit within 10.
    if (auto hit = castRay(mainCamera()->screenRay(pointerOnScreen()), reach))
        rb->addForceAt(pushAtPointer, hit->point);
}

void PhysicsToy::pickUp(float distance) {
    if (mouse_dragging_over || !allow_drag || !input::pressed(Key::Mouse1)) return;
    dragging_distance = distance;
    // With the camera at 90 and the body at 30 this is 60; when the camera turns to 100, `carry`
    // sets the body to 40.
    off_set_y = cameraHeading() - object().euler().y;
    // Keeps the body from jumping to the pointer when it is gripped off centre.
    off_set_3d = object().position() - underPointer(distance);
    // While kinematic, the body is not moved by forces, which would otherwise fight the positions
    // set by `carry`.
    mouse_dragging_over = rb->kinematic = true;
}

void PhysicsToy::carry(float wheel) {
    constexpr float metresPerWheel = 3;
    // From 2.5, a wheel of -0.3 would give 1.6, which a minimum of 2 raises to 2.
    dragging_distance = std::max(dragging_distance + wheel * metresPerWheel, min_drag_dist);
    const Vec3 angles = object().euler();
    object().setEuler({angles.x, cameraHeading() - off_set_y, angles.z});
    object().setPosition(underPointer(dragging_distance) + off_set_3d);
}

void PhysicsToy::drop() {
    // The body is left non-kinematic whatever it was before being picked up.
    mouse_dragging_over = rb->kinematic = false;
}

void PhysicsToy::describe(Type<PhysicsToy>& type) {
    using T = PhysicsToy;
    type.members<&T::rb, &T::allow_drag, &T::min_drag_dist, &T::mouse_dragging_over, &T::dragging_distance,
                 &T::off_set_y, &T::off_set_3d>();
}

void Mouse_Clik::onPointerClick(PointerEvent&) {
    constexpr float spin = 30;
    if (!Cursor_Obj::alcance) return;
    toss(força_up, worldUp * força_up * 2.0f);
    const Object& eye = mainCamera()->object();
    // An upward or downward flick turns it about the camera's right axis, a sideways one about its
    // up axis; a diagonal flick adds both.
    rb->addTorque(spin * (eye.right() * flick("Mouse Y") - eye.up() * flick("Mouse X")));
}

void Mouse_Clik::onPointerPress(PointerEvent&) {
    if (!Cursor_Obj::alcance) return;
    playSoundOnce();
    pickUp(Cursor_Obj::distance);
}

void Mouse_Clik::playSoundOnce() {
    constexpr float delay = 0.5f;
    // The conditional yields the flag itself, which is then cleared. With both set, the first
    // press spends `Som_Inicial`, the second `Som_Acao`, and the third is silent.
    if (!std::exchange(Som_Inicial ? Som_Inicial : Som_Acao, false)) return;
    if (auto* source = object().component<AudioSource>()) source->playDelayed(delay);
}

void Mouse_Clik::onFrame() {
    constexpr float degreesPerWheel = 100;
    if (!mouse_dragging_over) return;
    if (input::released(Key::Mouse1) || !Cursor_Obj::alcance) return drop();
    const float wheel = input::axis("Mouse ScrollWheel");
    const bool turning = input::buttonHeld("Fire3");
    if (turning) off_set_y += wheel * degreesPerWheel;
    // While the wheel turns the body, 0 is passed so that its distance stays put.
    carry(turning ? 0 : wheel);
}

void Mouse_Clik::onPhysicsStep() {
    if (Cursor_Obj::alcance && input::held(Key::LeftAlt)) rb->addForce(worldUp * força_up);
}

void Mouse_Clik::describe(Type<Mouse_Clik>& type) {
    using T = Mouse_Clik;
    type.base<PhysicsToy>().members<&T::Som_Inicial, &T::Som_Acao>();
    type.member<&T::força_up>("força_up");
}

void Mouse_Poke::onPointerPress(PointerEvent&) {
    if (input::held(Key::Mouse0)) toss(upForce, upForce * (forceVector == Vec3() ? worldUp * 2.0f : forceVector));
    // Called for every press, since `pickUp` itself checks for the right button.
    pickUp(glm::distance(mainCamera()->object().position(), object().position()));
}

void Mouse_Poke::onFrame() {
    // Dropping comes first, so a body is not carried in the frame that finds the button up.
    if (!input::held(Key::Mouse1)) drop();
    if (mouse_dragging_over) carry(input::axis("Mouse ScrollWheel"));
}

void Mouse_Poke::describe(Type<Mouse_Poke>& type) {
    using T = Mouse_Poke;
    type.base<PhysicsToy>().members<&T::upForce, &T::forceVector>();
}
