/*
 * Runs a scripted sequence as a routine that sets the game mode to `Busy`, then to `Play`, and
 * switches its own object off at the end.
 */
#include "behaviours/wiring/script_template.h"

#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/screens/nav_control.h"
#include "adventure/objects/characters/anim_trigger_event.h"
#include "adventure/objects/characters/npc_pf.h"
#include "adventure/objects/characters/player_pf.h"
#include "engine/engine.h"
#include "shell/game/control_0.h"

using namespace engine;

void ScriptTemplate::onEnable() {
    if (runOnEnable) triggerScript();
}

// Stops a routine that is still running first, so a second trigger restarts the sequence instead
// of overlapping it. `onEnable` comes this way too.
void ScriptTemplate::triggerScript() {
    stopAllRoutines();
    start("runScript", runScript());
}

void ScriptTemplate::actTrigger(Ref<AnimTriggerEvent> event) {
    animTrigger = event;
    trigger = true;
}

void ScriptTemplate::resetTrigger() {
    animTrigger = nullptr;
    trigger = false;
}

Routine ScriptTemplate::runScript() {
    // Depends on the flag, not on the caller: with `runOnEnable` a sequence started by
    // `triggerScript` waits as well.
    if (runOnEnable) co_await Nav_Control::untilGameIsFree();
    // The steps must run through to `Play`, as nothing else here leaves `Busy`.
    Control_0::gameMode = Mode::Busy;
    // A sequence's own steps belong here.
    Control_0::gameMode = Mode::Play;
    Sav_Control::instance->allowSaveGame = true;
    object().setActive(false);
}

void ScriptTemplate::describe(Type<ScriptTemplate>& type) {
    using T = ScriptTemplate;
    type.members<&T::runOnEnable, &T::templatePlayer, &T::templateNpc, &T::templateNpcShadow, &T::resetPos,
                 &T::wayPoints, &T::animTrigger, &T::triggerArgument, &T::trigger, &T::finished, &T::triggerScript,
                 &T::Trigger_Verb, &T::actTrigger, &T::resetTrigger>();
}
