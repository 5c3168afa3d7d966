/*
 * Carries out what scene objects do when an item, a verb or a trigger reaches them: accept items,
 * turn locks, change backgrounds, open the inspect panel or lead to another screen. The item in
 * use is read from Obj_Control::Obj_Combine_A, and an accepted action clears the selection before
 * its effects. Items that don't fit go to refuseItem, which hands over to Obj_Combine. Effects
 * that must wait for lines run as routines that watch the game mode.
 */
#include "adventure/objects/receivers/receivers.h"

#include "adventure/interface/screens/nav_control.h"
#include "adventure/interface/screens/nav_level.h"
#include "adventure/objects/actions/verb_texts.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

namespace {

// Does nothing while a pick-up's lines are being read. The Refuse type makes Obj_Combine skip the
// custom handler and the recipes.
void refuseItem() {
    if (Obj_Control::noResidual) return;
    Console_Msg::showMsg();
    Obj_Control::instance->Obj_Combine(Combination::Refuse);
}

void play(const AudioClipRef& sound) {
    if (sound) Gui_Control::instance->Play_Sound(sound);
}

}  // namespace

void ObjCombine::Combine_Custom() {
    const int item = Obj_Control::Obj_Combine_A;
    // An item passes if it is objCombine, is in objCombines, or if objCombine is anyItem. With
    // objCombine 3 and objCombines {5}, items 3 and 5 pass and 4 is refused.
    if (item != objCombine && !objCombines.contains(item) && objCombine != anyItem) {
        if (callResidual) refuseItem();
        return;
    }
    // Needed because 0, no item, passes the test above when objCombine is 0 or anyItem.
    if (item == 0) return;

    Obj_Control& control = *Obj_Control::instance;
    control.deselectObj(true, false);
    if (!combineMsgs.empty()) {
        showPlainLines(combineMsgs, typeEffect);
        if (forceWait) start(holdGameForLines());
    }
    play(changeSound);
    if (sendTrigger) start(triggerInPlay());
    if (!removeInvObjs.empty() || !addInvObjs.empty()) {
        Obj_Control::exchangeItems(removeInvObjs, addInvObjs);
        invLastPage ? control.InvLastPage() : control.Inventario_Refresh();
    }

    switchOn(enableObjs);
    ObjectList atOnce = disableObjs;
    // With forceWait the own object leaves the list and goes off later. Without it the erase is
    // never reached, so the object goes off at once with the rest.
    if (forceWait && std::erase(atOnce, &object()) > 0) start(switchOffInPlay(object()));
    switchOff(atOnce);
}

// If the game is already in Play, the trigger goes out without waiting a frame.
Routine ObjCombine::triggerInPlay() {
    while (Control_0::gameMode != Mode::Play) co_await nextFrame();
    requireTrigger(object());
}

void ObjCombine::describe(Type<ObjCombine>& type) {
    using T = ObjCombine;
    type.members<&T::objCombine, &T::objCombines, &T::sendTrigger, &T::combineMsgs, &T::typeEffect, &T::callResidual,
                 &T::forceWait, &T::removeInvObjs, &T::addInvObjs, &T::invLastPage, &T::disableObjs, &T::enableObjs,
                 &T::changeSound, &T::Combine_Custom>();
}

void ObjDoor::Combine_Custom() {
    if (Obj_Control::Obj_Combine_A != objKey) {
        refuseItem();
        return;
    }
    // Turned first, so the line chosen below tells the new state: a locked door becomes unlocked
    // and says unlockedMsgs. The lockedMsgs are for using a door that is still locked.
    locked = !locked;
    Obj_Control::instance->deselectObj(true, false);
    play(unlockSound);
    say(locked ? lockingMsgs : unlockedMsgs);
    if (sendTrigger) requireTrigger(object(), VerbText::Combine);
}

void ObjDoor::Use_Verb_Custom() {
    // Sends the same Combine text as turning the key does, so a listener can't tell the two apart
    // by it.
    locked ? say(lockedMsgs) : requireTrigger(object(), VerbText::Combine);
}

void ObjDoor::say(const TextList& lines) {
    showPlainLines(lines, typeEffect);
    if (forceWait) start(holdGameForLines());
}

void ObjDoor::describe(Type<ObjDoor>& type) {
    using T = ObjDoor;
    type.members<&T::objKey, &T::locked, &T::unlockSound, &T::sendTrigger, &T::lockedMsgs, &T::unlockedMsgs,
                 &T::lockingMsgs, &T::typeEffect, &T::forceWait, &T::Combine_Custom, &T::Use_Verb_Custom>();
}

void ObjChangeBackground::Trigger_Verb() {
    Obj_Control::instance->deselectObj(true, false);
    play(changeSound);
    for (const Ref<Nav_Level>& screen : nav_Level) screen->set_background(newBackground);
    switchOn(enableObjs);
    switchOff(disableObjs);
}

void ObjChangeBackground::describe(Type<ObjChangeBackground>& type) {
    using T = ObjChangeBackground;
    type.members<&T::newBackground, &T::nav_Level, &T::disableObjs, &T::enableObjs, &T::changeSound,
                 &T::Trigger_Verb>();
}

// Own pictures win over the table. A number without a row reads as a new row, whose
// Inspect_On_Look is true, so the panel opens for it too.
void Obj_Inspect::Inspect_Verb() {
    if (!inspectSprites.empty()) {
        Obj_Control::instance->InspectLevel_On(inspectSprites);
    } else if (ObjDataBase::row(Obj_Num).Inspect_On_Look) {
        Obj_Control::instance->Inspect_On(true);
    }
}

void Obj_Inspect::describe(Type<Obj_Inspect>& type) {
    type.members<&Obj_Inspect::Obj_Num, &Obj_Inspect::inspectSprites, &Obj_Inspect::Inspect_Verb>();
}

void Obj_NavTarget::navegaTarget(Ref<Object> target) {
    Obj_Control::instance->deselectObj(true, false);
    Nav_Control::instance->navigateToTarget(target, enterPoint, 0, navFade, targetSound);
}

void Obj_NavTarget::describe(Type<Obj_NavTarget>& type) {
    using T = Obj_NavTarget;
    type.members<&T::navFade, &T::targetNav, &T::enterPoint, &T::targetSound, &T::Trigger_Verb, &T::navegaTarget>();
    // Listed again under two verb names, so that Select and Okay both lead to targetNav just as a
    // trigger does.
    type.member<&T::Trigger_Verb>("Select_Verb_Custom").member<&T::Trigger_Verb>("Okay_Verb_Custom");
}
