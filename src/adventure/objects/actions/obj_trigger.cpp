/*
 * Runs a sequence when a collider with the chosen tag enters or leaves, or when a verb is sent to
 * it. All three ways pass through ready, but they count apart: crossings use enterRunTimes and
 * exitRunTimes in cross, and verbs use runTimes through startCountedRun. actionExecute gets the
 * verb, so that the end of the run can tell entering from leaving. The remembered mode is written
 * before the game is held and used again for the move to a screen.
 */
#include "adventure/objects/actions/obj_trigger.h"

#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/screens/nav_control.h"
#include "adventure/interface/screens/nav_level.h"
#include "adventure/objects/actions/verb_texts.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/records.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "shell/cameras/camera_position.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/control_0.h"

using namespace engine;

bool Obj_Trigger::ready() const {
    // Nothing starts during a load, so an object that is put down inside the area by loading does
    // not set off the sequence.
    return enabled() && !Sav_Control::gameLoading && checkInventoryItens();
}

void Obj_Trigger::onTriggerEnter(Collider& other) {
    if (enterTrigger && other.object().tag == tagString && ready()) cross(true);
}

void Obj_Trigger::onTriggerExit(Collider& other) {
    if (exitTrigger && other.object().tag == tagString && ready()) cross(false);
}

void Obj_Trigger::Trigger_Verb(const std::string& verb) {
    if (receiveTrigger && ready() && !startCountedRun(verb)) showIfAny(runOutMsgs);
}

void Obj_Trigger::cross(bool entering) {
    // A reference, so that the decrement below reaches the component's own count. With 1 left,
    // this crossing runs and leaves 0, and the next goes to runOut; -1 passes both tests and never
    // runs out.
    int& runsLeft = entering ? enterRunTimes : exitRunTimes;
    if (runsLeft == 0) {
        // runOut is a routine because it may wait for its lines to be read.
        start(runOut(entering));
        return;
    }
    if (runsLeft > 0) {
        --runsLeft;
        // A counted crossing first stops every routine of this component, including a run under
        // way. An unlimited one does not stop them here.
        stopAllRoutines();
    }
    start("actionExecute", actionExecute(entering ? VerbText::Enter : VerbText::Exit));
}

Routine Obj_Trigger::runOut(bool entering) {
    const TextList& lines = entering ? enterRunOutMsgs : exitRunOutMsgs;
    showIfAny(lines);
    // Without lines of its own it does not wait, even with forceWait.
    if (forceWait && !lines.empty()) co_await Console_Msg::untilRead();

    if (entering ? enterDisable : exitDisable) object().setActive(false);
    // No pause follows the switching off, so the targets are still reached in the same pass. Only
    // an entering crossing sends them.
    if (entering && sendRunOutTrigger) triggerEach(runOutTrigTargets);
}

Routine Obj_Trigger::actionExecute(std::string verb) {
    co_await waitUntilFree();
    beginWait(waitPathLook());
    while (waitingPathLook) co_await nextFrame();

    // Busy is skipped because the approach may have taken the game and stored the true mode
    // already. From Play, Play is remembered and the next step sets Busy; in the other order Play
    // would be lost.
    if (Control_0::gameMode != Mode::Busy) gameModePreviousTrigger = Control_0::gameMode;
    if (forceWait) Control_0::gameMode = Mode::Busy;
    if (startCamPos) startCamPos->activateCamera();
    Obj_Control::instance->deselectObj(true, false);
    // This delay comes after the approach and the hold, so with forceWait the game stands still
    // during it. Obj_Action waits before both.
    if (waitSecsBefore > 0) co_await seconds(waitSecsBefore);
    // This is for runs begun by startCountedRun, as cross has already taken a crossing off its own
    // count.
    countRun();

    Obj_Control::exchangeItems(removeInvObjs, addInvObjs);
    showInventory();
    playSounds();
    co_await speak(forceWait);
    co_await directCharacter(true);
    switchObjects(true);
    setAnimationFlags();
    if (leftVerb || rightVerb) changeVerbs();

    if (forceWait) co_await Console_Msg::untilRead();
    goToEndCameras();
    // The hand-back comes before the targets and messages, so that what they start does not come
    // in the middle of this hold.
    co_await giveGameBack(true);

    if (sendTrigger) triggerTargetsOf(verb);
    sendMessagesAndTalk();
    moveToScreen(gameModePreviousTrigger);
    settleCamera();
    switchSelfOffIfDue();
}

void Obj_Trigger::triggerTargetsOf(const std::string& verb) const {
    // The common targets go first, then those of the side crossed. A verb other than Enter or Exit
    // reaches the common ones alone.
    triggerEach(triggerTargets);
    if (verb == VerbText::Exit) triggerEach(exitTriggerTargets);
    if (verb == VerbText::Enter) triggerEach(enterTriggerTargets);
}

/// A sequence that moved the camera leaves it on its end spot, or else on the screen's own.
void Obj_Trigger::settleCamera() const {
    // This follows moveToScreen, so currentLevel is read as it stands after that call. With
    // neither camera spot set, the camera is left alone.
    if (endCamPos) {
        endCamPos->activateCamera();
    } else if (startCamPos && Nav_Control::currentLevel) {
        Nav_Level* screen = Nav_Control::currentLevel->component<Nav_Level>();
        if (screen && screen->defaultCamera) screen->defaultCamera->activateCamera();
    }
}

void Obj_Trigger::toggleFlag(Animator& controller) {
    // Each animator is flipped from its own value, so two that hold true and false end as false
    // and true. boolAnim follows the first in the list, here false, and the list must not be
    // empty.
    controller.setBool(boolString, !controller.getBool(boolString));
    if (animator[0] == &controller) boolAnim = controller.getBool(boolString);
}

void Obj_Trigger::becomeWalkersTarget() {
    Obj_Control::instance->setTargetTrigger(this);
}

ObjTrigger Obj_Trigger::saveValues(ObjTrigger objSave) const {
    return filledFrom(*this, std::move(objSave));
}

void Obj_Trigger::loadValues(const ObjTrigger& objSave) {
    restoreFrom(objSave, *this);
}

void Obj_Trigger::describe(Type<Obj_Trigger>& type) {
    using T = Obj_Trigger;
    type.base<ActionSequence>();
    type.members<&T::tagString, &T::enterRunTimes, &T::exitRunTimes, &T::enterTrigger, &T::exitTrigger,
                 &T::receiveTrigger, &T::enterDisable, &T::exitDisable, &T::enterTriggerTargets, &T::exitTriggerTargets,
                 &T::enterRunOutMsgs, &T::exitRunOutMsgs, &T::gameModePreviousTrigger, &T::Trigger_Verb>();
}

void ObjTrigger::describe(Type<ObjTrigger>& type) {
    using T = ObjTrigger;
    // Both crossing counts are recorded beside runTimes, because each runs down on its own.
    type.members<&T::tagString, &T::runTimes, &T::enterRunTimes, &T::exitRunTimes, &T::enterTrigger, &T::exitTrigger,
                 &T::receiveTrigger, &T::enterDisable, &T::exitDisable, &T::leftVerb, &T::rightVerb, &T::LeftMouseTo,
                 &T::RightMouseTo, &T::disableVerb, &T::boolAnim>();
}
