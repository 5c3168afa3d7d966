/*
 * Carries out the separate steps of an object's scripted action: checks on runs and inventory,
 * waits, speech, orders to a character, object and animation switches, and the move to another
 * screen. The steps take their settings from the component's fields, and those that need time are
 * routines to be awaited. Two flags carry work from one step to a later one: countRunTimes marks a
 * run still to be counted, and waitForDisable marks that the own object is still to go off. Steps
 * that change the game mode mostly respect ignoreGameMode, and two of them hand back the
 * remembered mode.
 */
#include "adventure/objects/actions/action_sequence.h"

#include "adventure/interface/dialogue/talk_control.h"
#include "adventure/interface/panels/inv_slot.h"
#include "adventure/interface/screens/nav_control.h"
#include "adventure/objects/characters/npc_pf.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "shell/cameras/camera_position.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/flash_color.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

// boolAnim is the remembered flag. setAnimationFlags and shareFlag keep it up to date so that
// enabling puts back the current value.
void ActionSequence::onEnable() {
    if (updateAnimOnEnable) updateAnim();
}

void ActionSequence::updateAnim() {
    for (const Ref<Animator>& controller : animator) {
        if (controller && controller->enabled()) controller->setBool(boolString, boolAnim);
    }
}

// Compares how many of the listed items are carried. With three listed and two carried, AtLeastOne
// passes while HaveOne, HaveAll and DontHaveAll fail; DontHaveAll passes only when none is
// carried.
bool ActionSequence::checkInventoryItens() const {
    // An empty list passes in every mode; otherwise HaveOne and AtLeastOne would fail on a count
    // of 0.
    if (checkInv.empty()) return true;
    const auto found = std::count_if(checkInv.begin(), checkInv.end(), carried);
    switch (checkInvMode) {
        case InvMode::None: return true;
        case InvMode::HaveOne: return found == 1;
        case InvMode::AtLeastOne: return found >= 1;
        case InvMode::HaveAll: return found == checkInv.count();
        case InvMode::DontHaveAll: return found == 0;
    }
    return false;
}

// A runTimes of 0 means the runs are used up, and a negative one that they are unlimited and not
// counted. A limited run first stops the routines under way, which has to happen before the new
// one starts or it would be stopped too.
bool ActionSequence::startCountedRun(const std::string& verb) {
    if (runTimes == 0) return false;
    if (runTimes > 0) {
        countRunTimes = true;
        stopAllRoutines();
    }
    start("actionExecute", actionExecute(verb));
    return true;
}

// Clearing the flag makes a started run cost one at most: runTimes goes from 2 to 1, and a second
// call changes nothing until another counted run starts.
void ActionSequence::countRun() {
    if (std::exchange(countRunTimes, false)) --runTimes;
}

void ActionSequence::showIfAny(const TextList& lines) const {
    if (!lines.empty()) show(lines);
}

Routine ActionSequence::waitUntilFree() {
    co_await nextFrame();
    if (waitConsoleMsg) co_await Console_Msg::untilRead();

    const bool inventoryOpen = Control_0::gameMode == Mode::Inspect;
    // An open inventory is either closed here or waited for below, as waitForInventoryClose
    // decides.
    if (inventoryOpen && !waitForInventoryClose) {
        Obj_Control::instance->deselectObj(true, true);
        co_await nextFrame();
    }
    if (waitForGameMode || (inventoryOpen && waitForInventoryClose)) {
        while (Control_0::gameMode != Mode::Play) co_await nextFrame();
    }
}

// With interruptPrevAct an act is requested even when waitAct is 0.
Routine ActionSequence::waitPathLook() {
    return bringPlayer(
        {.walk = waitPath, .turn = waitLook, .act = waitAct != 0 || interruptPrevAct, .actNumber = waitAct});
}

// With triggerAct the mode is left as it is here, and giveGameBack deals with it.
void ActionSequence::onArrival(bool goBack) {
    if (goBack && !triggerAct && !ignoreGameMode) Control_0::gameMode = rememberedMode();
}

void ActionSequence::showInventory() const {
    if (invLastPage) {
        Obj_Control::instance->InvLastPage();
        Inv_Slot::flashLastSlot();
    } else {
        Obj_Control::instance->Inventario_Refresh();
    }
}

void ActionSequence::playSounds() const {
    // Music 0 is passed on as a choice; only a negative index keeps what is playing.
    if (musicIndex >= 0) Gui_Control::instance->initMusic(musicIndex);
    if (actionSound) Gui_Control::instance->Play_Sound(actionSound);
}

// noResidual stays set after a forced message until giveGameBack clears it. A negative corFlash
// means no flash.
Routine ActionSequence::speak(bool forced) {
    if (!singleMsgs.empty()) {
        show(singleMsgs);
        if (forced) Obj_Control::noResidual = true;
        if (waitForMsg) co_await Console_Msg::untilRead();
    }
    if (corFlash < 0) co_return;
    Flash_Color& flash = *Gui_Control::instance->flash_Color;
    forced ? flash.Flash(corFlash) : flash.FlashLongo(corFlash);
}

// The orders go out in a fixed sequence: stop, place, walk, turn, act, resume. With paced off and
// waitAgent off it all happens without giving up a frame; waitAgent holds each later order until
// the walk, turn or act before it is over.
Routine ActionSequence::directCharacter(bool paced) {
    Ref<NPC_PF> npc = callAgent && agent ? agent->object().component<NPC_PF>() : nullptr;
    if (!npc) co_return;

    if (agentStop) npc->stop(true);
    if (agentSetPos) npc->setPosition(*agentSetPos, false);
    if (paced) co_await nextFrame();

    if (agentGoToPos) npc->goToPosition(*agentGoToPos, true);
    if (agentGoToWaypoint >= 0) npc->goToWaypoint(agentGoToWaypoint, true);
    if (paced) co_await nextFrame();
    while (waitAgent && npc->isMoving) co_await nextFrame();

    if (agentlookTo) npc->lookToPosition(*agentlookTo, true);
    if (paced) co_await nextFrame();
    while (waitAgent && npc->isRotating) co_await nextFrame();

    if (agentAct != 0) npc->doAct(agentAct, paced);
    if (paced) co_await nextFrame();
    while (waitAgent && npc->isActing) co_await nextFrame();

    if (agentResumeNav) npc->resumeNavigation(false, true);
    if (agentRestartNav) npc->restartNavigation(false, true);
}

// An object in both enableObjs and disableObjs ends up off, because disabling comes last. With
// deferOwn the own object is held back from the last two lists, and switchSelfOffIfDue turns it
// off later.
void ActionSequence::switchObjects(bool deferOwn) {
    // Switching the own object off would end the sequence.
    auto withoutOwn = [&](ObjectList objects) {
        // The list is a copy, so taking the own object out leaves the configured list whole for
        // the next run.
        if (deferOwn && std::erase(objects, &object()) > 0) {
            if (!ignoreGameMode) Control_0::gameMode = Mode::Busy;
            waitForDisable = true;
        }
        return objects;
    };
    switchOn(enableObjs);
    switchOver(withoutOwn(toggleObjs));
    switchOff(withoutOwn(disableObjs));
}

// The animator is enabled before its flag changes and, with disableAnim, switched off only
// afterwards. A set comes after a toggle and overrides it.
void ActionSequence::setAnimationFlags() {
    const bool changesFlag = toggleAnim || setTrueAnim || setFalseAnim;
    for (const Ref<Animator>& controller : animator) {
        if (!controller) continue;
        if (changesFlag) controller->setEnabled(true);
        if (toggleAnim) toggleFlag(*controller);
        if (setTrueAnim || setFalseAnim) {
            // False wins when both settings are on: with setTrueAnim and setFalseAnim set,
            // boolAnim becomes false.
            boolAnim = !setFalseAnim;
            controller->setBool(boolString, boolAnim);
        }
        if (disableAnim) controller->setEnabled(false);
        if (changesFlag) shareFlag(*controller);
    }
}

/// Other sequences would put their stale value back when they are next enabled.
void ActionSequence::shareFlag(Animator& controller) const {
    // The value is read back from the animator, so it is also right after a toggle. This sequence
    // can be among those found.
    for (ActionSequence* other : controller.object().componentsBelow<ActionSequence>()) {
        if (other->updateAnimOnEnable && !other->animator.empty() && other->animator[0] == &controller) {
            other->boolAnim = controller.getBool(boolString);
        }
    }
}

// An unset obj_Game is looked up on the own object and kept. The label is refreshed last so that
// it reflects all the changes.
void ActionSequence::changeVerbs() {
    using Button = Obj_Game::RightVerbs;
    if (!obj_Game) obj_Game = object().component<Obj_Game>();
    if (!obj_Game) return;

    if (leftVerb) obj_Game->LeftMouse = LeftMouseTo;
    if (rightVerb) obj_Game->RightMouse = RightMouseTo;
    // On Android, Select is cleared as well once neither mouse button has a verb left.
    if (Control_0::android && obj_Game->LeftMouse == Button::None && obj_Game->RightMouse == Button::None) {
        obj_Game->Select = Obj_Game::Verbs::None;
    }
    // modeOf gives null when disableVerb matches no verb, and then nothing is disabled.
    if (Obj_Game::Verbs* mode = obj_Game->modeOf(disableVerb)) *mode = Obj_Game::Verbs::None;
    obj_Game->updateLabelVerb();
}

// If both cameras are set, lastCamPos is activated second.
void ActionSequence::goToEndCameras() const {
    if (endCamPos) endCamPos->activateCamera();
    if (goBackToCamPos && lastCamPos) lastCamPos->activateCamera();
}

// With triggerAct the player is asked to restore the mode when its act ends, and this routine does
// not wait for that. Otherwise it waits for any act under way and restores the mode itself.
Routine ActionSequence::giveGameBack(bool afterAct) {
    if (triggerAct) {
        if (afterAct && Player_PF::inPlay()) Player_PF::inPlay()->restoreGameModeAfterAct(rememberedMode());
    } else {
        while (Player_PF::inPlay() && Player_PF::inPlay()->isActing) co_await nextFrame();
        if (!ignoreGameMode) Control_0::gameMode = rememberedMode();
    }
    Obj_Control::noResidual = false;
    if (corFlash >= 0 && forceWait) Gui_Control::instance->flash_Color->FlashLongo(corFlash);
}

void ActionSequence::sendMessagesAndTalk() {
    if (sendObjCustom) sendCustomMessage(sendMsgCustom, runObjCustom, argument);
    if (invAutoSelect != 0) Obj_Control::instance->invAutoSelect(invAutoSelect);
    // The sign of Dialog_Num is a separate switch: -4 and 4 both name talk 4, but pass false and
    // true. 0 opens none.
    if (callDialog && Dialog_Num != 0) Talk_Control::instance->Obj_Talk(std::abs(Dialog_Num), Dialog_Num > 0, object());
}

void ActionSequence::moveToScreen(int mode) {
    if (!targetNav) return;
    if (triggerAct) {
        // The walker leaves with its screen, so its act will never end and give the game back.
        if (!ignoreGameMode) Control_0::gameMode = mode;
        if (Player_PF* walker = Player_PF::inPlay()) {
            // The pending restore is cancelled so that it cannot overwrite the mode just set.
            walker->cancelRestoreGameModeAfterAct();
            walker->resetState();
        }
    }
    Nav_Control::instance->navigateToTarget(targetNav, enterPoint, enterAct, navFade, navSound);
}

// Belongs at the end of a run, because switching the own object off ends the sequence. The flag is
// cleared in the same step, so the next run starts without it.
void ActionSequence::switchSelfOffIfDue() {
    if (std::exchange(waitForDisable, false)) object().setActive(false);
}

void ActionSequence::describe(Type<ActionSequence>& type) {
    using T = ActionSequence;
    // The members inherited from Approach are brought in through the base type, so only this
    // class's own are listed below.
    type.base<Approach>();
    type.members<&T::ignoreGameMode, &T::runTimes, &T::runOutMsgs, &T::sendRunOutTrigger, &T::runOutTrigTargets,
                 &T::checkInvMode, &T::checkInv, &T::goBackToCamPos, &T::startCamPos, &T::endCamPos, &T::lastCamPos,
                 &T::waitSecsBefore, &T::waitForGameMode, &T::waitForInventoryClose, &T::waitConsoleMsg>();
    type.members<&T::navFade, &T::targetNav, &T::enterPoint, &T::enterAct, &T::navSound, &T::leftVerb, &T::rightVerb,
                 &T::obj_Game, &T::LeftMouseTo, &T::RightMouseTo, &T::disableVerb>();
    type.members<&T::callAgent, &T::agent, &T::waitAgent, &T::agentStop, &T::agentResumeNav, &T::agentRestartNav,
                 &T::agentAct, &T::agentGoToWaypoint, &T::agentlookTo, &T::agentGoToPos, &T::agentSetPos>();
    type.members<&T::disableObjs, &T::enableObjs, &T::toggleObjs, &T::removeInvObjs, &T::addInvObjs, &T::invLastPage,
                 &T::invAutoSelect, &T::sendTrigger, &T::triggerTargets, &T::sendObjCustom, &T::runObjCustom,
                 &T::argument, &T::sendMsgCustom, &T::callDialog, &T::Dialog_Num, &T::waitPathLook,
                 &T::actionExecute>();
    type.members<&T::animator, &T::updateAnimOnEnable, &T::disableAnim, &T::toggleAnim, &T::setTrueAnim,
                 &T::setFalseAnim, &T::boolString, &T::boolAnim>();
    type.members<&T::useStringDataBase, &T::useSplitMode, &T::singleMsgs, &T::narrator, &T::typeEffect, &T::forceWait,
                 &T::waitForMsg, &T::corFlash, &T::actionSound, &T::musicIndex>();
    type.members<&T::waitForDisable, &T::countRunTimes, &T::checkInventoryItens, &T::updateAnim>();
}
