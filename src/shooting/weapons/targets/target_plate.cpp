/*
 * Takes steel plates through a cycle of standing, being hit, falling and standing up again. A
 * contact with the right tag leads to `hit`, which lets the hinge's spring pull the plate down,
 * and a delayed call to `resetPlate` raises it. `disablePlate` ends the cycle and drops the
 * pending calls, so whatever is to follow it has to be scheduled afterwards. `isActive` decides
 * whether a hit is considered at all, while `isReady` comes back when `cancelSpring` lets go of
 * the plate.
 */
#include "shooting/weapons/targets/target_plate.h"

#include "engine/engine.h"
#include "engine/physics/hinge.h"
#include "shooting/weapons/shell_services.h"
#include "shooting/weapons/targets/target_count.h"

using namespace engine;

namespace {

// The targets of `setSpring`.
constexpr int sameAngle = -1, lying = 0, standing = 1;

// A delay of 5 with a spread of 2 gives a value from 3 to 7. A spread of 0 or less returns the
// delay unchanged.
float drawDelay(float delay, float spread) {
    return spread > 0 ? delay + randomFloat(-spread, spread) : delay;
}

}  // namespace

// Empty references in the list are skipped. A plate that is both listed and under the group gets
// the call twice.
void switchPlates(const List<Ref<TargetPlate>>& plates, Object* group, bool inPlay) {
    for (const Ref<TargetPlate>& plate : plates) {
        if (plate) inPlay ? plate->initPlate() : plate->disablePlate();
    }
    if (group) group->broadcast(inPlay ? "initPlate" : "disablePlate");
}

void TargetPlate::onWake() {
    initPos = object().localPosition();
    initRot = object().localRotation();
    if (!hingeJoint) hingeJoint = object().component<Hinge>();
    if (!targetHit) targetHit = object().component<TargetHit>();
}

void TargetPlate::onStart() {
    isActive ? resetPlate() : disablePlate();
}

// Puts back the pose taken in `onWake`, so that a plate switched off halfway through its fall does
// not keep that tilt.
void TargetPlate::onDisable() {
    object().setLocalPosition(initPos);
    object().setLocalRotation(initRot);
}

void TargetPlate::onFrame() {
    if (!developerKeysOn()) return;
    if (input::pressed(Key::I)) {
        playKeySound();
        resetPlate();
    }
    if (input::pressed(Key::U)) {
        playKeySound();
        disablePlate();
    }
}

void TargetPlate::initPlate() {
    randomEnable ? resetPlateRandom() : resetPlate();
}

void TargetPlate::resetPlate() {
    if (targetHit) targetHit->resetHit();
    if (clearHits) clearTargetHits();
    if (springOnReset) {
        setSpring(true, standing);
        // A spring release left over from an earlier reset would let go of the plate too soon. The
        // calls scheduled below have to come after this line, or they would be dropped with the
        // old ones.
        cancelCalls();
        callLater("cancelSpring", disableSpringDelay);
    } else {
        cancelSpring();
    }
    isActive = true;
    if (autoDisable) callLater("autoDisablePlate", drawDelay(disableDelay, disableDelayRandom));
}

void TargetPlate::resetPlateRandom() {
    // Has to come first, because it cancels pending calls and would take the delayed reset with
    // it.
    disablePlate();
    callLater("resetPlate", drawDelay(enableDelay, enableDelayRandom));
}

void TargetPlate::disablePlate() {
    cancelCalls();
    isActive = isReady = false;
    if (targetHit) targetHit->disableHit();
    if (springOnDisable) setSpring(true, lying);
}

void TargetPlate::autoDisablePlate() {
    disablePlate();
    scheduleAutoReset();
}

void TargetPlate::scheduleAutoReset() {
    if (autoReset) callLater("resetPlate", drawDelay(autoResetDelay, autoResetRandom));
}

void TargetPlate::onContact(const Contact& contact) {
    if (isActive && contact.object.tag == tagString) hit();
}

void TargetPlate::hit() {
    // `onContact` has tested `isActive` already, but `hit` is public and can be called without it.
    if (!isActive || (forceWaitReady && !isReady)) return logInfo("Hit Block!");
    isReady = false;
    if (disableTargetHit && targetHit) targetHit->disableHit();
    if (springOnHit) setSpring(true, lying);
    scheduleAutoReset();
}

void TargetPlate::cancelSpring() {
    setSpring(false, sameAngle);
    isReady = true;
}

void TargetPlate::setSpring(bool active, int target) {
    if (!hingeJoint) return;
    // With -1 the angle stays as it was, so `cancelSpring` switches the spring off and changes
    // nothing else on the hinge.
    if (target != sameAngle) hingeJoint->targetAngle = target == lying ? springPosOff : springPosOn;
    hingeJoint->useSpring = active;
}

void TargetPlate::clearTargetHits() {
    object().broadcast("disableHitHole");
}

void TargetPlate::describe(Type<TargetPlate>& type) {
    using T = TargetPlate;
    type.members<&T::hingeJoint, &T::targetHit, &T::tagString, &T::isActive, &T::clearHits, &T::disableTargetHit,
                 &T::forceWaitReady, &T::springOnHit, &T::springOnReset, &T::springOnDisable, &T::springPosOn,
                 &T::springPosOff, &T::disableSpringDelay, &T::autoReset, &T::autoResetDelay, &T::autoResetRandom,
                 &T::randomEnable, &T::enableDelay, &T::enableDelayRandom, &T::autoDisable, &T::disableDelay,
                 &T::disableDelayRandom, &T::isReady>();
    // Each method of the plate that is called by its name above is in this list; a new one for
    // `callLater` or `broadcast` belongs here too.
    type.members<&T::initPlate, &T::resetPlate, &T::resetPlateRandom, &T::disablePlate, &T::autoDisablePlate, &T::hit,
                 &T::cancelSpring, &T::setSpring, &T::clearTargetHits>();
}
