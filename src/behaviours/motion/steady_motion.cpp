/*
 * Holds small movers that do their work afresh each frame: a spin, a copied animator value, a
 * jitter in depth and two camera adjustments. Those two share `nudgedCamera`, which proposes a
 * position without moving anything; one gives it to another object and the other to the camera
 * itself.
 */
#include "behaviours/motion/steady_motion.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

/// The camera's position after one step towards an object that is near the edge; empty for any other.
std::optional<Vec3> nudgedCamera(const Object& watched) {
    constexpr float band = 0.6f;  // The screen runs from -1 to 1.
    constexpr float step = 0.1f;
    const Camera& camera = *mainCamera();
    // Rescales the viewport's 0 to 1: an x of 0.9 becomes 0.8, past the band, and asks for a step
    // of 0.1 to the right.
    const float across = camera.worldToViewport(watched.position()).x * 2 - 1;
    if (std::abs(across) <= band) return std::nullopt;
    return camera.object().position() + worldRight * std::copysign(step, across);
}

}  // namespace

void Spinning::onFrame() {
    if (isActive) object().rotate(factor * angularSpeed * frameTime());
}

void Spinning::describe(Type<Spinning>& type) {
    using T = Spinning;
    type.members<&T::isActive, &T::factor, &T::angularSpeed>();
}

void AnimSync::onWake() {
    // `onFrame` uses both animators unchecked and relies on this.
    if (!thisAnimator || !refAnimator) setEnabled(false);
}

void AnimSync::onFrame() {
    if (isActive) thisAnimator->setFloat(floatVal, factorFV * refAnimator->getFloat(floatVal));
}

void AnimSync::describe(Type<AnimSync>& type) {
    using T = AnimSync;
    type.members<&T::isActive, &T::thisAnimator, &T::refAnimator, &T::factorFV, &T::floatVal>();
}

void PingPongZ::onFrame() {
    Vec3 position = object().position();
    // Counting from `startZ`, not from the current depth, keeps the jitter from wandering off.
    position.z = startZ + speed * randomFloat();
    object().setPosition(position);
}

void PingPongZ::describe(Type<PingPongZ>& type) {
    using T = PingPongZ;
    type.members<&T::speed, &T::startZ>();
}

void MoveAjust::onFrame() {
    // Only x and y come from the camera's nudged position; the object keeps its own depth.
    if (auto nudged = nudgedCamera(*refObj)) moveObj->setPosition({nudged->x, nudged->y, moveObj->position().z});
}

void MoveAjust::describe(Type<MoveAjust>& type) {
    using T = MoveAjust;
    type.members<&T::refObj, &T::moveObj>();
}

void PositionAjust::onFrame() {
    if (auto nudged = nudgedCamera(object())) {
        mainCamera()->object().setPosition(*nudged);
    } else {
        object().setActive(false);
    }
}
