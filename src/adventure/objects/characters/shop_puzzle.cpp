/*
 * Runs the scene as one routine that awaits its stages in turn: the meeting, the hand-over, the
 * shelf and the counter. Outside calls steer it through flags that the stages poll once a frame:
 * waitTrigger ends the hand-over, and actTrigger reports the effect moment of an act. The game
 * mode and the permission to save are taken at the start and given back at the end. When the
 * component is disabled, onDisable releases the player and the clerk whatever stage was reached.
 */
#include "adventure/objects/characters/shop_puzzle.h"

#include "adventure/interface/saves/sav_control.h"
#include "adventure/objects/characters/anim_trigger_event.h"
#include "adventure/objects/characters/npc_pf.h"
#include "adventure/objects/characters/player_pf.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"

using namespace engine;

namespace {

enum WayPoint { Counter, MeetingPlace, Shelf, AlarmSwitch };
enum Act { Press = 1, ReachHigh = 2, HoldOutHand = 11 };

constexpr const char* shout = "Hey you!";
constexpr const char* demand = "Give me back what you stole!";

// Seconds.
constexpr float alarmBeforeShout = 0.35f;
constexpr float handOverTime = 0.15f;
constexpr float beat = 0.25f;

void clerkSays(const char* line, bool queued) {
    Console_Msg::instance->Show(line, Narrator::Character, queued, true, Flash::Failed);
}

}  // namespace

void ShopPuzzle::triggerScript() {
    start("runShopPuzzle", runShopPuzzle());
}

void ShopPuzzle::actTrigger(Ref<AnimTriggerEvent> triggerEvent) {
    animTrigger = triggerEvent;
    trigger = true;
}

void ShopPuzzle::resetTrigger() {
    animTrigger = nullptr;
    trigger = false;
}

void ShopPuzzle::waitTrigger(const std::string& argument) {
    // Any other argument still ends the wait but marks no item, so the clerk then walks to the
    // shelf and performs no act there.
    if (argument == "can") haveTinCan = true;
    if (argument == "perfume") havePerfume = true;
    waitingPlayer = false;
}

Routine ShopPuzzle::runShopPuzzle() {
    // The former mode is kept in the same step that sets Busy, since the last stage hands it back.
    gameModePreviousTrigger = std::exchange(Control_0::gameMode, Mode::Busy);
    Sav_Control::instance->allowSaveGame = false;
    co_await nextFrame();

    resetTrigger();
    haveTinCan = havePerfume = waitingPlayer = finished = false;
    clerk->setInteractable(false);
    setShown(alarmSnd, true);
    co_await seconds(alarmBeforeShout);

    co_await confrontPlayer();
    co_await takeItemBack();
    co_await putItemOnShelf();
    co_await returnToCounter();

    switchOff({normalExit, escapeExit});
    clerk->setInteractable(true);
    Control_0::gameMode = gameModePreviousTrigger;
    Sav_Control::instance->allowSaveGame = true;
}

Routine ShopPuzzle::confrontPlayer() {
    Gui_Control::instance->Play_Sound(heyYou);
    clerk->lookToPosition(player->object(), true);
    while (clerk->isRotating) co_await nextFrame();

    clerkSays(shout, true);
    clerk->goToPosition(*wayPoints[MeetingPlace], true);
    player->lookToPosition(clerk->object(), true);
    while (clerk->isMoving) co_await nextFrame();

    // Both turn again because the clerk has walked since the first turn, so the earlier directions
    // may no longer face the other.
    player->lookToPosition(clerk->object(), true);
    clerk->lookToPosition(player->object(), true);
    while (player->isRotating || clerk->isRotating) co_await nextFrame();

    clerkSays(demand, false);
    co_await Console_Msg::untilRead();
}

Routine ShopPuzzle::takeItemBack() {
    co_await clerkActsUpToEffect(HoldOutHand);
    // The act has just reached its effect moment; speed 0 holds the clerk in that pose, hand out,
    // until the player answers.
    clerk->animator->speed = 0;
    setShown(normalExit, true);
    setShown(escapeExit, false);
    // Play mode lets the player click on giveClerk, while the lock refuses walks. The exits are
    // swapped for the length of the wait and swapped back after it.
    player->lockPlayer = true;
    Control_0::gameMode = Mode::Play;
    waitingPlayer = true;
    setShown(giveClerk, true);

    while (waitingPlayer) {
        // The key ends the wait with neither item marked, as an unknown argument of waitTrigger
        // does.
        if (input::pressed(Key::Q)) waitingPlayer = false;
        co_await nextFrame();
    }

    setShown(giveClerk, false);
    player->lockPlayer = false;
    setShown(normalExit, false);
    setShown(escapeExit, true);
    player->doAct(HoldOutHand, true);
    co_await seconds(handOverTime);
    // The held act has to run again before the loop below, which waits for the clerk's isActing to
    // fall.
    clerk->animator->speed = 1;
    co_await seconds(beat);
    while (clerk->isActing || player->isActing) co_await nextFrame();
}

Routine ShopPuzzle::putItemOnShelf() {
    co_await clerkWalksTo(Shelf);
    // With empty hands there is no act, and so no effect moment to wait for.
    if (haveTinCan || havePerfume) {
        // The tin can decides when both items are marked: the act is then HoldOutHand, though
        // restock shows both. With the perfume alone it is ReachHigh.
        const int act = haveTinCan ? HoldOutHand : ReachHigh;
        co_await clerkActsUpToEffect(act);
        restock();
    }
    while (clerk->isActing) co_await nextFrame();
    co_await seconds(beat);
}

Routine ShopPuzzle::returnToCounter() {
    co_await clerkWalksTo(Counter);
    clerk->lookToPosition(*wayPoints[AlarmSwitch], true);
    co_await seconds(beat);
    clerk->doAct(Press, true);
    co_await seconds(beat);
    setShown(alarmSnd, false);
    while (clerk->isActing) co_await nextFrame();
}

Routine ShopPuzzle::clerkActsUpToEffect(int act) {
    // An event left over from an earlier act would end the wait at once, so it is cleared before
    // the new act begins.
    resetTrigger();
    clerk->doAct(act, true);
    // An event counts only if it came from the clerk. One from another character, such as the
    // player holding out a hand, is cleared and the wait goes on.
    while (!(trigger && animTrigger && animTrigger->npcPF == clerk)) {
        resetTrigger();
        co_await nextFrame();
    }
}

Routine ShopPuzzle::clerkWalksTo(int wayPoint) {
    clerk->goToPosition(*wayPoints[wayPoint], true);
    while (clerk->isMoving) co_await nextFrame();
}

void ShopPuzzle::restock() {
    if (haveTinCan) setShown(tinCan, true);
    if (havePerfume) setShown(perfume, true);
}

void ShopPuzzle::onDisable() {
    // Finished starts as true, so a component disabled before its first run changes no objects
    // here, and during a load they are left as they are too. Otherwise the marked items go back on
    // show and the exits and the alarm go off.
    if (!finished && !Sav_Control::gameLoading) {
        restock();
        switchOff({normalExit, escapeExit, alarmSnd});
        if (Sav_Control::instance) Sav_Control::instance->allowSaveGame = true;
    }
    // These stand outside the condition, so the player's lock and the clerk's interaction are
    // released during a load as well.
    if (player) player->lockPlayer = false;
    if (clerk) clerk->setInteractable(true);
}

void ShopPuzzle::describe(Type<ShopPuzzle>& type) {
    using T = ShopPuzzle;
    type.members<&T::player, &T::clerk, &T::wayPoints, &T::tinCan, &T::perfume, &T::giveClerk, &T::normalExit,
                 &T::escapeExit, &T::alarmSnd, &T::haveTinCan, &T::havePerfume, &T::waitingPlayer, &T::heyYou,
                 &T::gameModePreviousTrigger, &T::animTrigger, &T::trigger, &T::finished>();
    type.members<&T::triggerScript, &T::actTrigger, &T::waitTrigger, &T::resetTrigger>();
}
