/*
 * Turns the factors into shares of the way for this frame, and moves or turns objects by them. At
 * a translateFactor of 2, a frame of 0.1 seconds covers a fifth of what remains; the clamp stops a
 * long frame from overshooting.
 */
#include "shell/cameras/smooth_move.h"

#include "engine/engine.h"

using namespace engine;

float SmoothMotion::translateBlend() const {
    return clamp01(translateFactor * frameTime());
}

float SmoothMotion::rotateBlend(bool clamped) const {
    float blend = rotateFactor * frameTime();
    // Clamped, a factor of 10 over 0.01 seconds gives 0.1, then 5, held to 0.8, so one turn never
    // quite arrives.
    return clamped ? clamp(blend * 50, 0.2f, 0.8f) : clamp01(blend);
}

void SmoothMotion::moveTowards(Object& moved, Vec3 point) const {
    moved.setPosition(lerp(moved.position(), point, translateBlend()));
}

void SmoothMotion::turnTowards(Object& moved, Quat rotation, bool clamped) const {
    moved.setRotation(engine::slerp(moved.rotation(), rotation, rotateBlend(clamped)));
}

void SmoothMotion::describe(Type<SmoothMotion>& type) {
    using T = SmoothMotion;
    type.members<&T::smoothLook, &T::translateFactor, &T::rotateFactor>();
}

Vec3 SmoothMover::offsetFrom(const Object& origin, const Object& axes) const {
    return origin.position() + axes.rotation() * cameraOffSet;
}

void SmoothMover::snapOnto(Object& moved, const Object& origin) const {
    moved.setPosition(offsetFrom(origin, origin));
    moved.setRotation(origin.rotation());
}

void SmoothMover::describe(Type<SmoothMover>& type) {
    type.base<SmoothMotion>().members<&SmoothMover::cameraOffSet>();
}
