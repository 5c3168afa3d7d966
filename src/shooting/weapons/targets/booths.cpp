/*
 * Turns the shooter's coming and going, by walking or by looking, into changes at the target
 * stations. The physics and pointer callbacks filter the event and then call enterTrig or
 * exitTrig, which do the work and test active themselves. Booths share one static currentTarget,
 * so entering a booth first leaves the one before it. The camera component stands apart and reacts
 * only to being switched off from above.
 */
#include "shooting/weapons/targets/booths.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/targets/target_count.h"
#include "shooting/weapons/targets/target_plate.h"

using namespace engine;

namespace {

void switchCameras(const List<Ref<Object>>& cameras, bool on) {
    for (const Ref<Object>& camera : cameras) {
        if (camera) camera->setActive(on);
    }
}

void showTargetView(bool shown) {
    if (WepGUI::instance) WepGUI::instance->showTargetView(shown);
}

}  // namespace

void ShooterVolume::onTriggerEnter(Collider& other) {
    // OnEnter and OnExit gate only the physics callbacks; a direct call to enterTrig or exitTrig
    // passes them by.
    if (OnEnter && other.object().tag == tagString) enterTrig();
}

void ShooterVolume::onTriggerExit(Collider& other) {
    if (OnExit && other.object().tag == tagString) exitTrig();
}

void ShooterVolume::describe(Type<ShooterVolume>& type) {
    using T = ShooterVolume;
    type.members<&T::tagString, &T::active, &T::OnEnter, &T::OnExit, &T::clearOnEnter, &T::clearOnExit, &T::enterTrig,
                 &T::exitTrig>();
}

void TargetViewTrigger::onPointerEnter(PointerEvent&) {
    // Looking again at the current booth is ignored, or each glance would leave and enter it and
    // could clear its score.
    if (OnLook && currentTarget != this) enterTrig();
}

void TargetViewTrigger::onPointerExit(PointerEvent&) {
    if (OnLookExit) exitTrig();
}

void TargetViewTrigger::enterTrig() {
    if (!active) return;
    // The old booth leaves before this one switches anything on, so cameras or plates that both
    // list end up on.
    if (currentTarget) currentTarget->exitTrig();
    currentTarget = this;
    if (targetCount) {
        // Made current before the reset, because resetPoints writes to the display only for the
        // current station.
        targetCount->setCurrentTarget();
        if (clearOnEnter) targetCount->resetPoints(true);
    }
    if (enablePlates) switchPlates(targetPlates, targetPlateBroadCast.get(), true);
    if (enableCam) switchCameras(enableTargetCAM, true);
    if (enableTargetGUI) showTargetView(true);
}

void TargetViewTrigger::exitTrig() {
    if (!active) return;
    if (targetCount && targetCount->isCurrent()) targetCount->clearCurrentTarget();
    // A late exit must not disturb a newer booth. If B is entered while the shooter still stands
    // in A, A is left at once; when the shooter then walks out of A, currentTarget is B, and B's
    // station and view stay.
    if (currentTarget == this) {
        currentTarget = nullptr;
        if (disableTargetGUI) showTargetView(false);
    }
    if (clearOnExit && targetCount) targetCount->resetPoints(true);
    if (disableCam) switchCameras(disableTargetCAM, false);
    if (disablePlates) switchPlates(targetPlates, targetPlateBroadCast.get(), false);
}

void TargetViewTrigger::describe(Type<TargetViewTrigger>& type) {
    using T = TargetViewTrigger;
    type.base<ShooterVolume>();
    type.members<&T::currentTarget, &T::OnLook, &T::OnLookExit, &T::targetCount, &T::enableTargetGUI,
                 &T::disableTargetGUI, &T::enableCam, &T::disableCam, &T::enableTargetCAM, &T::disableTargetCAM,
                 &T::enablePlates, &T::disablePlates, &T::targetPlates, &T::targetPlateBroadCast>();
}

void TargetClearTrig::enterTrig() {
    if (active && clearOnEnter) clearStations();
}

void TargetClearTrig::exitTrig() {
    if (active && clearOnExit) clearStations();
}

void TargetClearTrig::clearStations() const {
    for (const Ref<TargetCount>& station : targetCount) {
        if (station) station->clearTargetHits();
    }
}

void TargetClearTrig::describe(Type<TargetClearTrig>& type) {
    type.base<ShooterVolume>().members<&TargetClearTrig::targetCount>();
}

void TargetCAM::onDisable() {
    // Goes on only when the object's own switch is still on but something above it is off.
    // Switching off the object itself, or just this component, ends here.
    if (!object().active() || object().activeInHierarchy()) return;
    if (clearGUI && WepGUI::instance && WepGUI::instance->showTarget) showTargetView(false);
    if (disableThis) object().setActive(false);
}

void TargetCAM::describe(Type<TargetCAM>& type) {
    type.members<&TargetCAM::disableThis, &TargetCAM::clearGUI>();
}
