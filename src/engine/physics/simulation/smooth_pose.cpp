/*
 * Draws an object between its last two settled poses while steps move it. `stepTo()` sets the new
 * pose, `endStep()` shifts the settled one back to `before`, and `show()` blends the two.
 * `restore()` has to come before the next step, or an in-between pose would be settled.
 */
#include "engine/physics/simulation/smooth_pose.h"

#include <utility>

namespace engine::physics {

SmoothPose::SmoothPose(Object& object) : object(object) {}

void SmoothPose::adoptOutsideChanges() {
    position.adopt(object.localPosition());
    rotation.adopt(object.localRotation());
}

void SmoothPose::restore() {
    show(1);
}

void SmoothPose::stepTo(Vec3 worldPosition) {
    adoptOutsideChanges();
    object.setPosition(worldPosition);
    position.shown = object.localPosition();
    moving = true;
}

void SmoothPose::stepTo(Vec3 worldPosition, Quat worldRotation) {
    stepTo(worldPosition);
    object.setRotation(worldRotation);
    rotation.shown = object.localRotation();
}

void SmoothPose::endStep() {
    if (!moving) return;
    adoptOutsideChanges();
    // Going from 0 to 2 leaves `before` at 0 and `settled` at 2, so a fraction of 0.25 shows 0.5.
    position.before = std::exchange(position.settled, position.shown);
    rotation.before = std::exchange(rotation.settled, rotation.shown);
    // Stays true until a step ends without change, when both poses are equal and nothing is left
    // to blend.
    moving = position.before != position.settled || rotation.before != rotation.settled;
}

void SmoothPose::show(float stepFraction) {
    if (!moving) return;
    adoptOutsideChanges();
    bool settled = stepFraction >= 1;
    if (position.before != position.settled) {
        object.setLocalPosition(settled ? position.settled : lerp(position.before, position.settled, stepFraction));
        position.shown = object.localPosition();
    }
    if (rotation.before != rotation.settled) {
        object.setLocalRotation(settled ? rotation.settled : slerp(rotation.before, rotation.settled, stepFraction));
        rotation.shown = object.localRotation();
    }
}

}  // namespace engine::physics
