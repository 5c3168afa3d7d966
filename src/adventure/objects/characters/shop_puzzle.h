#pragma once

#include "shell/actions_block.h"
#include "shell/vocabulary.h"

class AnimTriggerEvent;
class NPC_PF;
class Player_PF;

/// The shoplifting scene: the clerk stops the player, takes the item back and returns it to its shelf.
class ShopPuzzle : public engine::Component {
public:
    engine::Ref<Player_PF> player;
    engine::Ref<NPC_PF> clerk;
    ObjectList wayPoints;  ///< The counter, the meeting place, the shelf, and what the clerk faces at the counter.
    engine::Ref<engine::Object> tinCan, perfume;
    engine::Ref<engine::Object> giveClerk;  ///< On while the clerk waits for the item.
    engine::Ref<engine::Object> normalExit, escapeExit;
    engine::Ref<engine::Object> alarmSnd;
    engine::AudioClipRef heyYou;

    bool haveTinCan = false, havePerfume = false;  ///< What was handed back.
    bool waitingPlayer = false;
    int gameModePreviousTrigger = Mode::Play;
    engine::Ref<AnimTriggerEvent> animTrigger;
    bool trigger = false;
    bool finished = true;  ///< Until the first run.

    void triggerScript();
    void actTrigger(engine::Ref<AnimTriggerEvent> triggerEvent);
    /// The hand-over: "can" or "perfume".
    void waitTrigger(const std::string& argument);
    void resetTrigger();

    static void describe(engine::Type<ShopPuzzle>& type);

private:
    void onDisable() override;

    engine::Routine runShopPuzzle();
    engine::Routine confrontPlayer();
    engine::Routine takeItemBack();
    engine::Routine putItemOnShelf();
    engine::Routine returnToCounter();
    engine::Routine clerkActsUpToEffect(int act);
    engine::Routine clerkWalksTo(int wayPoint);
    void restock();
};
