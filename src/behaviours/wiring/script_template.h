#pragma once

#include "shell/actions_block.h"

class AnimTriggerEvent;
class NPC_PF;
class Player_PF;

/// The skeleton of a scripted sequence: it waits until the game is free, takes it, and hands it back.
class ScriptTemplate : public engine::Component {
public:
    bool runOnEnable = false;
    // Slots for the steps of a sequence that is built on this one.
    engine::Ref<Player_PF> templatePlayer;
    engine::Ref<NPC_PF> templateNpc;
    engine::Ref<engine::Object> templateNpcShadow, resetPos;
    ObjectList wayPoints;
    std::string triggerArgument;
    bool finished = true;

    engine::Ref<AnimTriggerEvent> animTrigger;  ///< Who sent the last animation event.
    bool trigger = false;                       ///< Stays set until `resetTrigger`.

    void triggerScript();
    void Trigger_Verb() { trigger = true; }
    void actTrigger(engine::Ref<AnimTriggerEvent> event);
    void resetTrigger();

    static void describe(engine::Type<ScriptTemplate>& type);

private:
    void onEnable() override;
    engine::Routine runScript();
};
