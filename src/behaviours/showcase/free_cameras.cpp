/*
 * Steers two free cameras from the keyboard and mouse, and supplies the input helpers keyAxis and
 * turnView. FreeFly moves, then turns, then sees to the cursor, and carries its speed and key
 * states from one frame to the next. WalkingCameraDemo settles on the ground before it looks and
 * walks, so the height after a step is corrected in the following frame.
 */
#include "behaviours/showcase/free_cameras.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"

using namespace engine;

float keyAxis(Key negative, Key positive) {
    return static_cast<float>(input::held(positive) - input::held(negative));
}

void turnView(Object& view, float right, float up) {
    // Multiplying the world turn on the left adds no roll at any pitch. A positive turn about x
    // looks down, hence -up.
    view.setRotation(angleAxis(right, worldUp) * view.rotation());
    view.rotate({-up, 0, 0});
}

void FreeFly::onEnable() {
    if (!cursorToggleAllowed) return;
    platform().setCursorLocked(true);
    platform().setCursorVisible(false);
}

void FreeFly::onFrame() {
    if (allowMovement) fly();
    if (allowRotation) turn();
    handleCursor();
}

void FreeFly::fly() {
    const Key keys[] = {forwardButton, backwardButton, rightButton, leftButton};
    const bool wasMoving = std::exchange(moving, std::any_of(std::begin(keys), std::end(keys), input::held));
    if (!moving) {
        currentSpeed = 0;
        return;
    }
    // The first moving frame starts at initialSpeed. After 2 more seconds at the defaults the
    // speed is 10 + 1.25 * 2 = 12.5, and changing direction keeps it as long as one of the four
    // keys stays down.
    currentSpeed = wasMoving ? currentSpeed + increaseSpeed * frameTime() : initialSpeed;
    const Vec3 way(keyAxis(leftButton, rightButton), 0, keyAxis(backwardButton, forwardButton));
    object().translate(way * currentSpeed * frameTime());
}

void FreeFly::turn() {
    constexpr float degreesPerUnit = 359;
    const Vec3 mouse(-input::axis("Mouse Y"), input::axis("Mouse X"), 0);
    object().setEuler(object().euler() + mouse * degreesPerUnit * cursorSensitivity);
}

void FreeFly::handleCursor() {
    if (!cursorToggleAllowed) return platform().setCursorVisible(false);
    // togglePressed still holds last frame's state here, so keeping the key down acts once.
    const bool wasPressed = std::exchange(togglePressed, input::held(cursorToggleButton));
    if (!togglePressed || wasPressed) return;
    platform().setCursorLocked(false);
    platform().setCursorVisible(!platform().cursorVisible());
}

void FreeFly::describe(Type<FreeFly>& type) {
    using T = FreeFly;
    type.members<&T::initialSpeed, &T::increaseSpeed, &T::allowMovement, &T::allowRotation, &T::forwardButton,
                 &T::backwardButton, &T::rightButton, &T::leftButton, &T::cursorSensitivity, &T::cursorToggleAllowed,
                 &T::cursorToggleButton, &T::currentSpeed, &T::moving, &T::togglePressed>();
}

void WalkingCameraDemo::onStart() {
    // With both flags set, startLocked wins; with neither, the lock stays as it was.
    if (startLocked || startUnlocked) platform().setCursorLocked(startLocked);
}

void WalkingCameraDemo::onFrame() {
    if (allowCursor && input::pressed(Key::Tab)) platform().setCursorLocked(!platform().cursorLocked());
    if (followGround) standOnGround();
    look();
    const Vec3 way(keyAxis(Key::A, Key::D), 0, keyAxis(Key::S, Key::W));
    object().translate(way * walkSpeed * frameTime());
}

void WalkingCameraDemo::standOnGround() {
    // The ray starts at the object itself, so a hit on its own collider is ignored. With no ground
    // below, the height is left alone.
    const auto ground = castRay({object().position(), -worldUp});
    if (ground && &ground->object() != &object()) object().setPosition(ground->point + worldUp * height);
}

void WalkingCameraDemo::look() {
    constexpr float steepest = 70;
    if (platform().cursorLocked()) {
        const float step = mouseSens * frameTime();
        turnView(object(), input::axis("Mouse X") * step, input::axis("Mouse Y") * step);
    }
    const Vec3 angles = object().localEuler();
    // Euler angles may come back as 0 to 360, so 350 has to be read as -10 before it is compared.
    // A pitch of 285 becomes -75 and is held at -70; the correction also clears any roll.
    const float pitch = deltaAngle(0, angles.x);
    if (std::abs(pitch) > steepest) object().setLocalEuler({std::copysign(steepest, pitch), angles.y, 0});
    if (input::held(resetKey)) object().setRotation(Quat());
}

void WalkingCameraDemo::describe(Type<WalkingCameraDemo>& type) {
    using T = WalkingCameraDemo;
    type.members<&T::allowCursor, &T::startLocked, &T::startUnlocked, &T::mouseSens, &T::walkSpeed, &T::followGround,
                 &T::height, &T::clamp, &T::resetKey>();
}
