/*
 * Each follower acts once a frame while isFollowing is set, and needs followMe set by then. With
 * smoothLook it covers a share of the remaining way; without it, it jumps. The sideways follower
 * takes its height and depth from initialY and initialZ, and drifts to lastPos while nothing
 * pushes it.
 */
#include "shell/cameras/followers.h"

#include "adventure/interface/saves/sav_control.h"
#include "engine/engine.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

constexpr float limitMargin = 5;  ///< Within this of a limit the follower coasts to a stop.

/// Swings about the origin while the length blends.
Vec3 blendSpherically(Vec3 from, Vec3 to, float t) {
    // A zero vector has no direction to swing from, so the way is straight then. Otherwise (10, 0,
    // 0) to (0, 0, 20) at 0.5 gives a length of 15, turned by 45 degrees.
    if (normalized(from) == Vec3(0) || normalized(to) == Vec3(0)) return lerp(from, to, t);
    Quat swing = engine::slerp(Quat(), fromToRotation(from, to), t);
    return swing * normalized(from) * engine::lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void Follower::jumpToTarget() {
    if (translation) object().setPosition(offsetFrom(*followMe, object()));
    if (rotation) object().setRotation(followMe->rotation());
}

void Follower::describe(Type<Follower>& type) {
    using T = Follower;
    type.base<SmoothMover>().members<&T::followMe, &T::translation, &T::rotation, &T::isFollowing>();
}

void FollowObj::onFrame() {
    if (!isFollowing) return;
    if (!smoothLook) return jumpToTarget();

    const glm::bvec3 axes(axisX, axisY, axisZ);
    // An axis that is off keeps the object's own coordinate. The offset lies along world axes
    // here, while jumpToTarget turns it with the object.
    if (translation) moveTowards(object(), glm::mix(object().position(), followMe->position() + cameraOffSet, axes));
    if (rotation) object().setRotation(engine::lerp(object().rotation(), followMe->rotation(), rotateBlend()));
}

void FollowObj::describe(Type<FollowObj>& type) {
    type.base<Follower>().members<&FollowObj::axisX, &FollowObj::axisY, &FollowObj::axisZ>();
}

// Fixes the height and depth that placeAt restores, so it has to run again after the object is
// moved to others.
void FollowGameObj::refreshInitialPosition() {
    initialY = object().position().y;
    initialZ = object().position().z;
    if (followMe) lastPos = followMe->position();
}

void FollowGameObj::onFrame() {
    if (Sav_Control::gameLoading) {
        // Without this, the first drift after a load would head for a place from before it.
        if (followMe) lastPos = followMe->position();
    } else if (isFollowing) {
        onlyX ? followSideways() : followInFull();
    }
}

void FollowGameObj::placeAt(float x) {
    object().setPosition({x, initialY + cameraOffSet.y, initialZ + cameraOffSet.z});
}

void FollowGameObj::slideTowards(float x) {
    placeAt(engine::lerp(object().position().x, x, translateBlend()));
}

void FollowGameObj::followSideways() {
    if (!smoothLook) {
        if (translation && std::abs(object().position().x - followMe->position().x) > deadZoneX) placeAt(targetX());
        if (rotation) object().setRotation(followMe->rotation());
    } else if (deadZoneX != 0) {
        if (translation) followPastDeadZone();
    } else {
        if (translation) limitX ? followWithinLimits() : slideTowards(targetX());
        if (rotation) turnTowards(object(), followMe->rotation());
    }
}

void FollowGameObj::followPastDeadZone() {
    const float inView = mainCamera()->worldToViewport(followMe->position()).x;
    // With a deadZoneX of 0.2 the target is free from 0.2 to 0.8 of the view. At 0.9 the object
    // slides after it, and lastPos lands aheadFactor to the right.
    if (inView >= deadZoneX && inView <= 1 - deadZoneX) return slideTowards(lastPos.x + cameraOffSet.x);
    slideTowards(targetX());
    lastPos = object().position() + worldRight * (inView >= 0.5f ? aheadFactor : -aheadFactor);
}

void FollowGameObj::followWithinLimits() {
    // Truncated, so a distance under one unit counts as no movement.
    const float way = std::trunc(targetX() - object().position().x);
    const float x = object().localPosition().x;
    const float room = way > 0 ? max_X - x : x - min_X;  // In the direction that it is going.

    // With limits 0 and 100, at local x 90 and going right, the room is 10: it follows and puts
    // lastPos 5 further on. At 96 the room is 4 and it coasts to that lastPos. Past a limit and
    // going outwards, it stays put.
    if (way != 0 && room > limitMargin) {
        slideTowards(targetX());
        float newX = object().localPosition().x;
        bool nearerMax = std::abs(newX - max_X) < std::abs(newX - min_X);
        lastPos = object().position() + worldRight * (nearerMax ? limitMargin : -limitMargin);
    } else if (way != 0 && room >= 0) {
        slideTowards(lastPos.x);
    } else if (x >= min_X && x <= max_X) {
        slideTowards(targetX());
    }
}

void FollowGameObj::followInFull() {
    if (!smoothLook) return jumpToTarget();
    if (translation) {
        object().setPosition(blendSpherically(object().position(), offsetFrom(*followMe, object()), translateBlend()));
    }
    if (rotation) turnTowards(object(), followMe->rotation());
}

void FollowGameObj::describe(Type<FollowGameObj>& type) {
    using T = FollowGameObj;
    type.base<Follower>()
        .members<&T::onlyX, &T::deadZoneX, &T::aheadFactor, &T::limitX, &T::min_X, &T::max_X, &T::lastPos, &T::initialY,
                 &T::initialZ, &T::refreshInitialPosition>();
}
