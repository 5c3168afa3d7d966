#include "shell/cameras/smooth_move.h"

#include "engine/engine.h"

using namespace engine;

Vec3 SmoothMover::offsetFrom(const Object& origin, const Object& axes) const {
    return origin.position() + axes.rotation() * cameraOffSet;
}

float SmoothMover::translateBlend() const {
    return clamp01(translateFactor * frameTime());
}

float SmoothMover::rotateBlend(bool clamped) const {
    float blend = rotateFactor * frameTime();
    return clamped ? clamp(blend * 50, 0.2f, 0.8f) : clamp01(blend);
}

void SmoothMover::moveTowards(Object& moved, Vec3 point) const {
    moved.setPosition(lerp(moved.position(), point, translateBlend()));
}

void SmoothMover::turnTowards(Object& moved, Quat rotation, bool clamped) const {
    moved.setRotation(engine::slerp(moved.rotation(), rotation, rotateBlend(clamped)));
}

void SmoothMover::snapOnto(Object& moved, const Object& origin) const {
    moved.setPosition(offsetFrom(origin, origin));
    moved.setRotation(origin.rotation());
}

void SmoothMover::describe(Type<SmoothMover>& type) {
    using T = SmoothMover;
    type.members<&T::smoothLook, &T::translateFactor, &T::rotateFactor, &T::cameraOffSet>();
}
