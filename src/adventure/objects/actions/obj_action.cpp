/*
 * Decides whether a verb, a combined item or the object's own enabling may run the sequence, and
 * then runs it. The entry points lead to Trigger_Verb, which checks the receiver, the inventory,
 * the weapon and the cursor before it asks for a counted run. actionExecute then waits for a free
 * game, brings the player over, takes the game if it must, plays its steps and gives the game back
 * before it triggers others. The mode to return to is static, so all objects of the class share
 * one value.
 */
#include "adventure/objects/actions/obj_action.h"

#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/screens/nav_control.h"
#include "adventure/objects/actions/verb_texts.h"
#include "adventure/objects/clicking/interaction.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/records.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "shell/cameras/cam_control.h"
#include "shell/cameras/camera_position.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/control_0.h"
#include "shooting/weapons/firearm/weapon.h"

using namespace engine;

void Obj_Action::onEnable() {
    // Cleared before anything can start, because a run begun while the flag is up neither holds
    // the game nor defers its own object.
    onDisableEvent = false;
    ActionSequence::onEnable();
    if (modeReceiver == Receiver::OnEnable) Trigger_Verb(VerbText::Enabled);
}

void Obj_Action::hear(Receiver verb) {
    // The receiver has been matched here, so the verb is passed on as Override, which listensTo
    // accepts for every receiver.
    if (modeReceiver == Receiver::All || modeReceiver == verb) Trigger_Verb(VerbText::Override);
}

void Obj_Action::animTrigger() {
    if (modeReceiver == Receiver::AnimTrigger) Trigger_Verb(VerbText::Override);
}

void Obj_Action::Combine_Custom() {
    if (modeReceiver != Receiver::All && modeReceiver != Receiver::Combine) return;
    const int item = Obj_Control::Obj_Combine_A;
    // With combineObjs holding 4 and 7, item 7 is stored and runs the sequence, while item 5 gets
    // a refusal if callResidual is set and otherwise nothing. An empty list runs for any item and
    // leaves objCombineA as it was.
    if (combineObjs.empty()) {
        Trigger_Verb(VerbText::Combine);
    } else if (item != 0 && combineObjs.contains(item)) {
        objCombineA = item;
        Trigger_Verb(VerbText::Combine);
    } else if (callResidual) {
        Obj_Control::instance->Obj_Combine(Combination::Refuse);
    }
}

void Obj_Action::Trigger_Verb(const std::string& verb) {
    if (!enabled() || modeReceiver == Receiver::None || !listensTo(verb)) return;
    // Noted before the run starts, because forcesWait and switchObjects read it during the run.
    if (verb == VerbText::Disabled) onDisableEvent = true;
    // A missing item ends the matter silently, while a weapon that does not fit has lines and
    // targets of its own.
    if (!checkInventoryItens()) return;

    if (!weaponFits()) {
        showIfAny(weaponMsgs);
        // An unfit cursor is silent too: startCountedRun is then not called, so the run-out lines
        // stay away and no run is used up.
        if (sendWeaponTrigger) triggerEach(runWeaponTrigTargets);
    } else if (cursorFits() && !startCountedRun(verb)) {
        showIfAny(runOutMsgs);
        if (sendRunOutTrigger) triggerEach(runOutTrigTargets);
    }
}

bool Obj_Action::listensTo(const std::string& verb) const {
    // These verbs pass whatever the receiver is. Trigger_Verb has turned away Receiver::None
    // before this is asked.
    for (const char* always : {VerbText::Override, VerbText::Enabled, VerbText::Disabled, VerbText::Combine}) {
        if (verb == always) return true;
    }
    if (modeReceiver == Receiver::Trigger) return verb == VerbText::Trigger;
    return modeReceiver == Receiver::All || VerbText::isTalkTrigger(verb, modeReceiver);
}

bool Obj_Action::weaponFits() const {
    return Weapon::currentWeapon ? !mustNotHaveWeapon : !mustHaveWeapon;
}

bool Obj_Action::cursorFits() const {
    // The cursor counts as free only when neither the game's flag nor the platform locks it.
    const bool free = !Control_0::cursorLocked && !platform().cursorLocked();
    return !(onlyLockedCursor && free) && !(onlyUnlockedCursor && cursorIsLocked());
}

Routine Obj_Action::actionExecute(std::string verb) {
    co_await waitUntilFree();
    if (waitSecsBefore > 0) co_await seconds(waitSecsBefore);
    // The run is counted after the game is free and the opening delay is over, not when the verb
    // arrives.
    countRun();
    // Noted before the approach, since waitCamPos and startCamPos can both move the camera.
    if (goBackToCamPos) lastCamPos = Cam_Control::currentCameraPosition;
    beginWait(approach());
    while (waitingPathLook) co_await nextFrame();

    // Under Idle or Busy the remembered mode is left alone, as it may be the one that takeGame
    // stored during the approach. This must come before the next step sets Busy, or the current
    // mode would be missed.
    if (Control_0::gameMode != Mode::Idle && Control_0::gameMode != Mode::Busy) {
        gameModePreviousTrigger = ignoreGameMode ? Mode::Play : Control_0::gameMode;
    }
    if (forcesWait()) Control_0::gameMode = Mode::Busy;
    if (callSaveGame) co_await saveQuietly();
    if (startCamPos) startCamPos->activateCamera();
    Obj_Control::instance->deselectObj(false, true);

    changeInventory(verb);
    playSounds();
    co_await speak(forcesWait());
    co_await directCharacter(false);
    // The own object is normally left for the last step. In a run started by its disabling there
    // is nothing to put off.
    switchObjects(!onDisableEvent);
    setAnimationFlags();
    if (leftVerb || rightVerb || disableVerb != Obj_Game::RightVerbs::None) changeVerbs();

    if (forcesWait()) co_await Console_Msg::untilRead();
    if (waitSecsAfter > 0) co_await seconds(waitSecsAfter);
    goToEndCameras();
    co_await giveGameBack(!ignoreGameMode);

    if (sendTrigger) triggerEach(triggerTargets);
    sendMessagesAndTalk();
    // takeGame can have stored Idle, and the move to a screen is given Play in its place.
    moveToScreen(gameModePreviousTrigger == Mode::Idle ? Mode::Play : gameModePreviousTrigger);
    switchSelfOffIfDue();
}

Routine Obj_Action::approach() {
    if (modeReceiver == Receiver::OnEnable) {
        // It came on with its screen, whose player is not in place yet.
        co_await endOfFrame();
        while (Nav_Control::isNavigating) co_await nextFrame();
    }
    // The camera changes before the walk, so the approach is seen from this spot.
    if (waitCamPos) waitCamPos->activateCamera();
    co_await waitPathLook();
}

Routine Obj_Action::saveQuietly() {
    // The save runs under Idle, and the mode found here returns afterwards. A sequence that holds
    // the game thus goes from Busy to Idle and back to Busy.
    const int mode = std::exchange(Control_0::gameMode, Mode::Idle);
    Sav_Control::instance->saveGame(false);
    co_await nextFrame();
    while (Sav_Control::gameSaving) co_await nextFrame();
    Control_0::gameMode = mode;
}

void Obj_Action::changeInventory(const std::string& verb) {
    // Only a run begun by combining uses up the item. One started by another verb leaves it in the
    // inventory.
    if (verb == VerbText::Combine && removeObjCombine) Obj_Control::inventory.remove(objCombineA);
    Obj_Control::exchangeItems(removeInvObjs, addInvObjs);
    if (modeReceiver == Receiver::Pickup) queuePickUpLine(Obj_Num);
    showInventory();
}

void Obj_Action::toggleFlag(Animator& controller) {
    // The stored value is flipped and handed over; the animator's own value is not asked for,
    // unlike in Obj_Trigger.
    boolAnim = !boolAnim;
    controller.setBool(boolString, boolAnim);
}

void Obj_Action::becomeWalkersTarget() {
    Obj_Control::instance->setTargetAction(this);
}

ObjAction Obj_Action::saveValues(ObjAction objSave) const {
    return filledFrom(*this, objSave);
}

void Obj_Action::loadValues(const ObjAction& objSave) {
    restoreFrom(objSave, *this);
}

void Obj_Action::describe(Type<Obj_Action>& type) {
    using T = Obj_Action;
    type.base<ActionSequence>();
    type.members<&T::modeReceiver, &T::Obj_Num, &T::callSaveGame, &T::mustHaveWeapon, &T::mustNotHaveWeapon,
                 &T::onlyLockedCursor, &T::onlyUnlockedCursor, &T::weaponMsgs, &T::sendWeaponTrigger,
                 &T::runWeaponTrigTargets, &T::waitCamPos, &T::waitSecsAfter, &T::combineObjs, &T::removeObjCombine,
                 &T::callResidual, &T::objCombineA, &T::onDisableEvent, &T::gameModePreviousTrigger>();
    type.members<&T::Trigger_Verb, &T::Select_Verb_Custom, &T::Look_Verb_Custom, &T::Use_Verb_Custom,
                 &T::Pickup_Verb_Custom, &T::Talk_Verb_Custom, &T::Okay_Verb_Custom, &T::Cancel_Verb_Custom,
                 &T::LeftMouse_Verb_Custom, &T::RightMouse_Verb_Custom, &T::Combine_Custom, &T::animTrigger>();
}

void ObjAction::describe(Type<ObjAction>& type) {
    using T = ObjAction;
    // The counts and the flag change as sequences run, so they belong in the record. objCombineA
    // and onDisableEvent are not part of it.
    type.members<&T::modeReceiver, &T::Obj_Num, &T::runTimes, &T::leftVerb, &T::rightVerb, &T::LeftMouseTo,
                 &T::RightMouseTo, &T::disableVerb, &T::boolAnim>();
}

void SetRunTimes::runTimes(int addRunTimes) {
    for (Obj_Action* action : (GameObj ? *GameObj : object()).components<Obj_Action>()) {
        // A spent count of 0 is revived, while -1 is passed over. Setting -1 makes a limited
        // sequence unlimited, and later calls then skip it.
        if (action->runTimes >= 0) action->runTimes = addRunTimes;
    }
}

void SetRunTimes::describe(Type<SetRunTimes>& type) {
    type.members<&SetRunTimes::GameObj, &SetRunTimes::runTimes>();
}
