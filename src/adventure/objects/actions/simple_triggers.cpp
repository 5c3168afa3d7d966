/*
 * Holds two small scene triggers. One counts down its runs, then goes through a fixed order of
 * flash, text, sound, music, switching and triggering, and leaves any waiting to routines on its
 * own object. The other looks at its renderers in each frame, behind a short delay and an optional
 * distance gate, and runs its actions when the visibility differs from that at the last run.
 */
#include "adventure/objects/actions/simple_triggers.h"

#include "adventure/objects/actions/verb_texts.h"
#include "adventure/objects/clicking/interaction.h"
#include "adventure/objects/inventory/obj_control.h"
#include "behaviours/wiring/scene_actions.h"
#include "engine/engine.h"
#include "shell/feedback/flash_color.h"
#include "shell/game/gui_control.h"

using namespace engine;

void ObjTriggerOld::onEnable() {
    if (runOnEnable) executeTrigger();
}

void ObjTriggerOld::onDisable() {
    if (runOnDisable) executeTrigger();
}

void ObjTriggerOld::executeTrigger() {
    // With `repeat` at 2, two calls run and leave 0, which blocks the rest; -1 is never counted
    // down.
    if (repeat == 0) return;
    if (repeat > 0) --repeat;

    Gui_Control& hub = *Gui_Control::instance;
    Obj_Control::instance->deselectObj(true, false);
    if (corFlash >= 0) canWait() ? hub.flash_Color->Flash(corFlash) : hub.flash_Color->FlashLongo(corFlash);
    if (!triggerMsgs.empty()) showSingleMsg();
    if (triggerSound) hub.Play_Sound(triggerSound);
    if (musicIndex >= 0) hub.initMusic(musicIndex);

    switchOn(enableObjs);
    for (const Ref<Object>& target : disableObjs) {
        // Switching the own object off here would cut short the wait for the lines, so a routine
        // does it.
        if (canWait() && target == &object()) {
            start("waitDisable", waitDisable());
        } else {
            setShown(target, false);
        }
    }
    if (sendTrigger) requireTrigger(triggerTargets);
}

void ObjTriggerOld::showSingleMsg() {
    showPlainLines(triggerMsgs, typeEffect);
    if (canWait()) start("waitMsgs", waitMsgs());
}

Routine ObjTriggerOld::waitMsgs() {
    co_await holdGameForLines();
    if (corFlash >= 0) Gui_Control::instance->flash_Color->FlashCurto(corFlash);
}

// The two flags are registered by hand because methods already use the names that scene files give
// them.
void ObjTriggerOld::describe(Type<ObjTriggerOld>& type) {
    using T = ObjTriggerOld;
    type.member<&T::runOnEnable>("onEnable").member<&T::runOnDisable>("onDisable");
    type.members<&T::repeat, &T::sendTrigger, &T::triggerTargets, &T::triggerMsgs, &T::typeEffect, &T::forceWait,
                 &T::corFlash, &T::disableObjs, &T::enableObjs, &T::triggerSound, &T::musicIndex, &T::executeTrigger,
                 &T::showSingleMsg, &T::waitMsgs, &T::waitDisable>();
}

void Obj_Visible::onWake() {
    if (!positionObj && distance != 0) positionObj = object();
}

// Enabling again after a run arms a fresh first look, one frame later.
void Obj_Visible::onEnable() {
    if (firstTime) return;
    firstTime = true;
    waitFrame = 1;
}

void Obj_Visible::onStart() {
    if (const Ref<Renderer>& watched = rendererObj ? rendererObj : skinnedRendererObj) {
        lastIsVisible = watched->visible();
    }
}

void Obj_Visible::onFrame() {
    if (!isActive) return;
    if (waitFrame > 0) {
        --waitFrame;
        return;
    }
    if (!withinGate()) return;
    if (runOnVisible) runIfNow(true);
    if (runOnInvisible) runIfNow(false);
}

// With `distance` 10 and only `insideDistance`, 12 is turned away and exactly 10 passes.
bool Obj_Visible::withinGate() {
    if (distance <= 0 || (!insideDistance && !outsideDistance)) return true;
    currentDistance = distanceFromCamera(*positionObj);
    return !(insideDistance && currentDistance > distance) && !(outsideDistance && currentDistance < distance);
}

// Only a run updates `lastIsVisible`. With `runOnVisible` alone nothing here turns it back, so
// after one run it stays quiet until `onEnable` sets `firstTime`.
void Obj_Visible::runIfNow(bool visible) {
    auto matches = [visible](const Ref<Renderer>& renderer) { return renderer && renderer->visible() == visible; };
    if ((lastIsVisible == visible && !firstTime) || !(matches(rendererObj) || matches(skinnedRendererObj))) return;
    lastIsVisible = visible;
    firstTime = false;
    run();
}

void Obj_Visible::run() {
    // The object goes off only after its actions have been run.
    if (runSparing(actions, object())) disableOnComplete = true;
    if (disableOnComplete) object().setActive(false);
}

void Obj_Visible::describe(Type<Obj_Visible>& type) {
    using T = Obj_Visible;
    type.members<&T::isActive, &T::runOnVisible, &T::runOnInvisible, &T::rendererObj, &T::skinnedRendererObj,
                 &T::positionObj, &T::currentDistance, &T::distance, &T::insideDistance, &T::outsideDistance,
                 &T::disableOnComplete, &T::lastIsVisible, &T::firstTime, &T::waitFrame, &T::actions, &T::run>();
}
