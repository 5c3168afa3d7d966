/*
 * Turns a verb, a trigger or the switching of its object into one run of effects. The verb methods
 * go through hear and the other causes go straight to Trigger_Verb, which applies the filter and
 * the run count before it calls run. A run saves the game mode, applies its effects in a fixed
 * order, and then either restores the mode at once or leaves that to finishLater. The flag
 * isWaiting links the routines: waitForLines holds it while lines are unread, and finishLater
 * waits for it to clear.
 */
#include "adventure/objects/receivers/obj_pick_up.h"

#include "adventure/objects/actions/verb_texts.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/engine.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/flash_color.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

void ObjPickUp::onEnable() {
    if (runOnEnable) Trigger_Verb(VerbText::Enabled);
}

void ObjPickUp::onDisable() {
    if (runOnDisable) Trigger_Verb(VerbText::Disabled);
}

// The verb is matched here and passed on as Override, which listensTo accepts in every mode but
// None.
void ObjPickUp::hear(Receiver verb) {
    if (modeReceiver == Receiver::All || modeReceiver == verb) Trigger_Verb(VerbText::Override);
}

// None also silences runOnEnable and runOnDisable. All and Trigger take any text, while a mode
// such as Look takes no outside trigger beyond the three special texts, unless isTalkTrigger
// matches it.
bool ObjPickUp::listensTo(const std::string& verb) const {
    if (modeReceiver == Receiver::None) return false;
    return verb == VerbText::Override || verb == VerbText::Enabled || verb == VerbText::Disabled ||
           modeReceiver == Receiver::All || modeReceiver == Receiver::Trigger ||
           VerbText::isTalkTrigger(verb, modeReceiver);
}

void ObjPickUp::Trigger_Verb(const std::string& verb) {
    if (!listensTo(verb) || runTimes == 0) return;
    // Only a counted run uses up a turn and stops earlier routines. With runTimes at 1, this run
    // leaves 0 and the next call returns above. A negative count never changes.
    if (runTimes > 0) {
        --runTimes;
        stopAllRoutines();
    }
    onDisableEvent = verb == VerbText::Disabled;
    run(!onDisableEvent && verb != VerbText::Enabled);
    onDisableEvent = false;
}

void ObjPickUp::run(bool mayWait) {
    // Must come before the mode is set to Busy, or Busy would be what gets restored.
    gameModePreviousTrigger = Control_0::gameMode;
    if (forceWait && !onDisableEvent) Control_0::gameMode = Mode::Busy;
    Obj_Control::instance->deselectObj(true, false);

    giveItems();
    if (actionSound) Gui_Control::instance->Play_Sound(actionSound);
    if (musicIndex >= 0) Gui_Control::instance->initMusic(musicIndex);
    speak(mayWait);
    flash(mayWait);

    switchOn(enableObjs);
    ObjectList others = disableObjs;
    // The own object is taken out of the copy because finishLater, a routine of this component,
    // still has to run before it goes off.
    if (std::erase(others, &object()) > 0) {
        waitForDisable = true;
        if (mayWait) Control_0::gameMode = Mode::Busy;
    }
    switchOff(others);
    if (sendTrigger) requireTrigger(triggerTargets);

    // Switching off the others can also take this object out of the active hierarchy, for instance
    // through a parent. Then no routine is started, and the mode is restored at once.
    if (mayWait && (isWaiting || waitForDisable) && object().activeInHierarchy()) {
        start(finishLater());
    } else {
        Control_0::gameMode = gameModePreviousTrigger;
    }
}

void ObjPickUp::giveItems() const {
    Obj_Control::exchangeItems(removeInvObjs, addInvObjs);
    if (Obj_Num > 0) Obj_Control::inventory.push_back(Obj_Num);
    invLastPage ? Obj_Control::instance->InvLastPage() : Obj_Control::instance->Inventario_Refresh();
}

void ObjPickUp::speak(bool mayWait) {
    queuePickUpLine(Obj_Num);
    if (singleMsgs.empty()) return;
    showPlainLines(singleMsgs, typeEffect);
    // The routine sets isWaiting before its first wait, and flash and the end of run read that
    // flag right after this call.
    if (forceWait && (mayWait || !runOnDisable)) start(waitForLines());
}

void ObjPickUp::flash(bool mayWait) const {
    if (corFlash < 0) return;
    Flash_Color& screen = *Gui_Control::instance->flash_Color;
    // Only the end of the lines lets go of a held flash.
    const bool held = mayWait && isWaiting;
    held ? screen.Flash(corFlash) : screen.FlashLongo(corFlash);
}

Routine ObjPickUp::waitForLines() {
    // While noResidual is set, the receivers' refuseItem stays silent, so a refusal can't cut into
    // these lines.
    isWaiting = Obj_Control::noResidual = true;
    co_await Console_Msg::untilRead();
    isWaiting = Obj_Control::noResidual = false;
}

Routine ObjPickUp::finishLater() {
    while (isWaiting) co_await nextFrame();
    co_await nextFrame();
    flash(false);
    // The mode is restored before the object goes off: with runOnDisable, that leads to another
    // run, which saves the mode it finds.
    Control_0::gameMode = gameModePreviousTrigger;
    if (std::exchange(waitForDisable, false)) object().setActive(false);
}

void ObjPickUp::describe(Type<ObjPickUp>& type) {
    using T = ObjPickUp;
    // These two are listed under names that differ from the members', since onEnable and onDisable
    // are already methods here.
    type.member<&T::runOnEnable>("onEnable").member<&T::runOnDisable>("onDisable");
    type.members<&T::modeReceiver, &T::Obj_Num, &T::runTimes, &T::disableObjs, &T::enableObjs, &T::removeInvObjs,
                 &T::addInvObjs, &T::invLastPage, &T::sendTrigger, &T::triggerTargets, &T::singleMsgs, &T::typeEffect,
                 &T::forceWait, &T::corFlash, &T::actionSound, &T::musicIndex, &T::gameModePreviousTrigger,
                 &T::isWaiting, &T::waitForDisable, &T::onDisableEvent>();
    type.members<&T::Trigger_Verb, &T::Select_Verb_Custom, &T::RightMouse_Verb_Custom, &T::Combine_Custom,
                 &T::Look_Verb_Custom, &T::Use_Verb_Custom, &T::Pickup_Verb_Custom, &T::Talk_Verb_Custom,
                 &T::Okay_Verb_Custom, &T::Cancel_Verb_Custom>();
}
