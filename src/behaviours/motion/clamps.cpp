/*
 * Keeps an object's position, and in `ClampTransform` also its rotation, within limits for each
 * axis. `applyLimits` reads the current value, passes it through `clampAxes` and writes it back,
 * in one coordinate space picked by flags.
 */
#include "behaviours/motion/clamps.h"

#include "engine/engine.h"

using namespace engine;

void ClampSprite::onFrame() {
    // After this, setting `clampActive` is not enough; the component must be enabled again too.
    if (!clampActive) return setEnabled(false);
    applyLimits();
}

Vec3 ClampSprite::clampAxes(Vec3 value, glm::bvec3 axes, Vec3 low, Vec3 high) {
    // The fields keep the last result, so after a limited rotation they hold angles, not a
    // position.
    tempX = axes.x ? clamp(value.x, low.x, high.x) : value.x;
    tempY = axes.y ? clamp(value.y, low.y, high.y) : value.y;
    tempZ = axes.z ? clamp(value.z, low.z, high.z) : value.z;
    return {tempX, tempY, tempZ};
}

void ClampSprite::applyLimits() {
    const glm::bvec3 axes(clampX, clampY, clampZ);
    Object& self = object();
    // The first flag set wins; with none the position is free.
    if (localPos) {
        self.setLocalPosition(clampAxes(self.localPosition(), axes, minPosition, maxPosition));
    } else if (worldPos) {
        self.setPosition(clampAxes(self.position(), axes, minPosition, maxPosition));
    } else if (relativePos) {
        const Vec3 origin = relativeTo->position(), scale = relativeTo->localScale();
        // With the other object at 10 and scaled by 2, limits of -3 and 3 become 4 and 16. Its
        // rotation plays no part.
        self.setPosition(clampAxes(self.position(), axes, origin + scale * minPosition, origin + scale * maxPosition));
    }
}

void ClampSprite::describe(Type<ClampSprite>& type) {
    using T = ClampSprite;
    type.members<&T::clampActive, &T::clampX, &T::clampY, &T::clampZ, &T::minPosition, &T::maxPosition, &T::localPos,
                 &T::worldPos, &T::relativePos, &T::relativeTo, &T::tempX, &T::tempY, &T::tempZ>();
}

void ClampTransform::applyLimits() {
    ClampSprite::applyLimits();
    const glm::bvec3 axes(clampRotX, clampRotY, clampRotZ);
    Object& self = object();
    if (localRot) {
        self.setLocalEuler(clampAxes(self.localEuler(), axes, minRotation, maxRotation));
    } else if (worldRot || relativeRot) {
        // World limits count from zero. Relative to an object turned by 90, limits of -30 and 30
        // become 60 and 120.
        const Vec3 origin = worldRot ? Vec3() : relativeToRot->euler();
        self.setEuler(clampAxes(self.euler(), axes, origin + minRotation, origin + maxRotation));
    }
}

void ClampTransform::describe(Type<ClampTransform>& type) {
    using T = ClampTransform;
    type.base<ClampSprite>()
        .members<&T::clampRotX, &T::clampRotY, &T::clampRotZ, &T::minRotation, &T::maxRotation, &T::localRot,
                 &T::worldRot, &T::relativeRot, &T::relativeToRot>();
}
