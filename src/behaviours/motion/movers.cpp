/*
 * Moves one object onto a target frame by frame. The pace decides whether a frame waits, jumps or
 * eases, and an eased frame may go on to measure the distance left and act on arrival. Subclasses
 * supply the target, the pace and the actions, while `hasFinished` keeps an arrival from acting
 * twice until the mover is enabled again.
 */
#include "behaviours/motion/movers.h"

#include "adventure/interface/saves/sav_control.h"
#include "engine/engine.h"
#include "shell/game/control_0.h"
#include "shell/settings/inputs.h"

using namespace engine;

void ObjectMover::onFrame() {
    if (!moveObj) {
        isMoving = hasFinished = false;
        return object().setActive(false);
    }
    const Pace now = pace();
    if (!isMoving || now == Pace::Wait) return;
    if (now == Pace::Jump) return snap(true, true);

    ease();
    // With neither flag set the mover follows for ever, and `gap` and `angle` are not refreshed.
    if (!disableOnComplete && !runActionOnComplete) return;
    if (measureArrival() && !hasFinished) arrive();
}

Vec3 ObjectMover::destination() {
    return target().position() + object().rotation() * positionOffSet;
}

void ObjectMover::snap(bool position, bool rotation) {
    if (position) moveObj->setPosition(destination());
    if (rotation) moveObj->setRotation(target().rotation());
}

void ObjectMover::ease() {
    const bool snapsPosition = translateFactor == snapFactor;
    // A snapping factor is left to `snap` below, and 0 must not move the object at all.
    if (!snapsPosition && translateFactor != 0) moveTowards(*moveObj, destination());
    if (!snapsRotation() && rotateFactor != 0) turnTowards(*moveObj, target().rotation(), clampRotateFactor);
    snap(snapsPosition, snapsRotation());
}

bool ObjectMover::measureArrival() {
    // The offset is not taken off, so an object at rest shows a gap as long as `positionOffSet`;
    // `translateGap` must allow for that.
    gap = translateGap < 0 ? 0 : glm::distance(moveObj->position(), target().position());
    angle = rotateAngle < 0 ? 0 : angleBetween(moveObj->forward(), target().forward());
    // The tests for 0 let a negative limit pass: a `translateGap` of -1 gives a gap of 0, which is
    // not <= -1.
    return (gap == 0 || gap <= translateGap) && (angle == 0 || angle <= rotateAngle);
}

void ObjectMover::arrive() {
    // Only eased parts need closing: a snapping factor is negative and already there, and 0 must
    // hold still.
    if (snapGap) snap(translateFactor > 0, rotateFactor > 0);
    hasFinished = true;
    if (runActionOnComplete) {
        run();
    } else {
        // For a `MoveObject` this may be another object, and the mover then keeps easing with
        // `hasFinished` set.
        target().setActive(false);
    }
}

void ObjectMover::describe(Type<ObjectMover>& type) {
    using T = ObjectMover;
    type.base<SmoothMotion>()
        .members<&T::moveObj, &T::isMoving, &T::hasFinished, &T::clampRotateFactor, &T::positionOffSet,
                 &T::disableOnComplete, &T::runActionOnComplete, &T::translateGap, &T::rotateAngle, &T::gap, &T::angle,
                 &T::snapGap, &T::run>();
}

ObjectMover::Pace MoveObj::pace() const {
    const int mode = Control_0::gameMode;
    // A negative setting turns its test off. With `onlyGameMode` at 2, modes 0, 1 and 3 all wait.
    const bool wrongMode =
        (overrideGameMode >= 0 && overrideGameMode == mode) || (onlyGameMode >= 0 && onlyGameMode != mode);
    if (Control_0::gamePaused || wrongMode) return Pace::Wait;
    return Sav_Control::gameLoading ? Pace::Jump : ObjectMover::pace();
}

bool MoveObj::snapsRotation() const {
    return ObjectMover::snapsRotation() || (onlyIfMouseSmooth && !Inputs::smoothMode);
}

void MoveObj::run() {
    // Once set here the flag stays set, so later arrivals switch the object off too.
    if (runSparing(actions, object())) disableOnComplete = true;
    if (disableOnComplete) object().setActive(false);
}

void MoveObj::describe(Type<MoveObj>& type) {
    using T = MoveObj;
    type.base<ObjectMover>().members<&T::onlyIfMouseSmooth, &T::overrideGameMode, &T::onlyGameMode, &T::actions>();
}

Object& MoveObject::target() {
    if (!toObj) toObj = object();
    return *toObj;
}

void MoveObject::run() {
    if (runSparing(actions, target())) disableOnComplete = true;
    if (disableOnComplete) target().setActive(false);
}

void MoveObject::describe(Type<MoveObject>& type) {
    using T = MoveObject;
    type.base<ObjectMover>().members<&T::toObj, &T::actions>();
}
