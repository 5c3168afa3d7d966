/*
 * Brings the player to an object before that object acts. A sequence calls beginWait and polls
 * waitingPathLook, while bringPlayer works through the walk, the turn and the act, then calls
 * onArrival and clears the flag. A step may take the game, which stores the replaced mode in
 * rememberedMode, and onArrival learns of it through goBack. The walker is looked up afresh after
 * each pause, because it can leave the screen meanwhile.
 */
#include "adventure/objects/actions/approach.h"

#include "adventure/interface/screens/nav_level.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/engine.h"
#include "shell/game/control_0.h"
#include "shooting/weapons/player/player_fps.h"

using namespace engine;

namespace {

// A walker that has left the screen is never waited for.
bool walkerHas(bool Character::*flag, bool value) {
    Player_PF* walker = Player_PF::inPlay();
    return walker && walker->*flag == value;
}

bool firstPersonInPlay() {
    return Nav_Level::playerType == PlayerType::FirstPerson && Player_FPS::selectedPlayer;
}

void deselect() {
    Obj_Control::instance->deselectObj(true, false);
}

}  // namespace

void Approach::actTrigger(int act) {
    // With waitAct at -3, actTrigger(3) matches and ends the wait early. At 0 or above, effect
    // moments are ignored.
    if (waitAct < 0 && waitAct == -act) triggerAct = true;
}

void Approach::stopAll() {
    stopAllRoutines();
    // A stopped wait never reaches the end of bringPlayer, so the flag has to be cleared here.
    waitingPathLook = false;
}

void Approach::beginWait(Routine wait) {
    // The flag goes up before the start, since a wait with nothing to do clears it before start
    // returns. Set afterwards, it would stay up and hold the sequence forever.
    waitingPathLook = true;
    triggerAct = false;
    start("waitPathLook", std::move(wait));
}

Routine Approach::bringPlayer(Plan plan) {
    bool goBack = false;
    triggerAct = false;

    if (walkerHas(&Character::isActing, true)) {
        if (interruptPrevAct) {
            becomeWalkersTarget();
            Player_PF::inPlay()->doAct(0, false);
        }
        while (plan.clicked ? walkerHas(&Character::actFinished, false) : walkerHas(&Character::isActing, true)) {
            co_await nextFrame();
        }
    }

    if (plan.walk && Player_PF::inPlay()) {
        deselect();
        Player_PF::inPlay()->goToPosition(orSelf(pathTarget), false);
        co_await awaitWalker(&Character::pathFinished, &goBack);
    }

    if (plan.turn && firstPersonInPlay()) {
        // takeGame stands first so that it runs for a click too. A click reports goBack even if
        // the game was Busy already.
        if (plan.clicked || forceWaitMode) goBack = takeGame() || plan.clicked;
        deselect();
        Player_FPS::selectedPlayer->setTargetLook(orSelf(lookTarget));
        co_await nextFrame();
        while (firstPersonInPlay() && !Player_FPS::lookFinished) co_await nextFrame();
    } else if (plan.turn && Player_PF::inPlay()) {
        deselect();
        Player_PF::inPlay()->lookToPosition(orSelf(lookTarget), false);
        co_await awaitWalker(&Character::lookFinished, &goBack);
    }

    if (plan.act && Player_PF::inPlay()) {
        deselect();
        becomeWalkersTarget();
        Player_PF::inPlay()->doAct(std::abs(plan.actNumber), false);
        co_await awaitWalker(&Character::actFinished, &goBack);
    }

    onArrival(goBack);
    waitingPathLook = false;
}

Routine Approach::awaitWalker(bool Character::*finished, bool* goBack) {
    const bool endsAtEffect = finished == &Character::actFinished;
    co_await nextFrame();
    // goBack is only ever raised here, so a later step that finds the game Busy keeps what an
    // earlier step reported.
    if (forceWaitMode && walkerHas(finished, false) && takeGame()) *goBack = true;
    while (walkerHas(finished, false) && !(endsAtEffect && triggerAct)) co_await nextFrame();
}

bool Approach::takeGame() {
    // Busy must not be remembered, or going back would leave the game held. From Play, Play is
    // stored and the mode becomes Busy.
    if (Control_0::gameMode == Mode::Busy) return false;
    rememberedMode() = std::exchange(Control_0::gameMode, Mode::Busy);
    return true;
}

void Approach::describe(Type<Approach>& type) {
    using T = Approach;
    type.members<&T::waitPath, &T::waitLook, &T::forceWaitMode, &T::interruptPrevAct, &T::waitAct, &T::pathTarget,
                 &T::lookTarget, &T::waitingPathLook, &T::triggerAct, &T::stopAll>();
}
