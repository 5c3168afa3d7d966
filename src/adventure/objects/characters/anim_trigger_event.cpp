/*
 * Passes clip events on to the character above, to the current targets of the player's action and
 * to configured objects. Each event has its own switch, and both finish in `trigger`, which has a
 * further one.
 */
#include "adventure/objects/characters/anim_trigger_event.h"

#include "adventure/objects/actions/obj_action.h"
#include "adventure/objects/actions/obj_trigger.h"
#include "adventure/objects/characters/npc_pf.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/engine.h"

using namespace engine;

// References set in the scene are kept. Either may still be null after the search, so `actingEnd`
// tests both.
void AnimTriggerEvent::onWake() {
    if (!playerPF) playerPF = object().componentAbove<Player_PF>();
    if (!npcPF) npcPF = object().componentAbove<NPC_PF>();
}

void AnimTriggerEvent::actingEnd() {
    if (!sendActingEnd) return;
    if (playerPF) playerPF->actingEnd();
    if (npcPF) npcPF->actingEnd();
    trigger();
}

// The three targets are tested separately, so more than one can hear the same act. `objTrigger`
// comes last, after the act's effect has been passed on.
void AnimTriggerEvent::actingTrigger(int act) {
    if (!sendActingTrigger) return;
    const Obj_Control& control = *Obj_Control::instance;
    if (Obj_Control::targetObj) Obj_Control::targetObj->actTrigger(act);
    if (control.targetAction) control.targetAction->actTrigger(act);
    if (control.targetTrigger) control.targetTrigger->actTrigger(act);
    sendToEach(triggerScript, "actTrigger", this);
    trigger();
}

void AnimTriggerEvent::trigger() {
    if (sendTrigger) triggerEach(objTrigger);
}

void AnimTriggerEvent::describe(Type<AnimTriggerEvent>& type) {
    using T = AnimTriggerEvent;
    type.members<&T::sendActingEnd, &T::sendActingTrigger, &T::playerPF, &T::npcPF, &T::triggerScript, &T::sendTrigger,
                 &T::objTrigger, &T::actingEnd, &T::actingTrigger, &T::trigger>();
}
