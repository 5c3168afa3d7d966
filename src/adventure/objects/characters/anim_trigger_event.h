#pragma once

#include "shell/actions_block.h"

class NPC_PF;
class Player_PF;

/// Sits beside a character's animator and passes on the events of its clips.
class AnimTriggerEvent : public engine::Component {
public:
    bool sendActingEnd = true, sendActingTrigger = true;
    engine::Ref<Player_PF> playerPF;  ///< The nearest above when empty.
    engine::Ref<NPC_PF> npcPF;        ///< Likewise.
    ObjectList triggerScript;         ///< These hear "actTrigger" at an act's effect moment.
    bool sendTrigger = false;
    ObjectList objTrigger;  ///< These are triggered by every event.

    void actingEnd();
    /// The moment at which an act has its effect.
    void actingTrigger(int act);
    void trigger();

    static void describe(engine::Type<AnimTriggerEvent>& type);

private:
    void onWake() override;
};
