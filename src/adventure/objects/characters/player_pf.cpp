/*
 * Steers the selected walker: a request to walk is refused while it is inactive or locked, and
 * otherwise handed to the shared walking code. A waypoint route runs as a routine that walks,
 * turns, acts and moves on, waiting on the isMoving flag that stopPlayer also clears. The
 * selection is static, filled by selectPlayer and emptied on disabling, so code that reads it must
 * expect null.
 */
#include "adventure/objects/characters/player_pf.h"

#include "adventure/interface/screens/nav_level.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "shell/game/control_0.h"

using namespace engine;

namespace {

constexpr float arrivalSpeedSquared = 0.51f;  ///< It need not quite stand, so that clicks are answered sooner.
constexpr float fastestPace = 1;

}  // namespace

Player_PF* Player_PF::inPlay() {
    return Nav_Level::playerType == PlayerType::Walker ? selectedPlayer.get() : nullptr;
}

void Player_PF::selectPlayer(bool reset) {
    if (reset) resetState();
    selectedPlayer = this;
    selectedAgent = agent;
}

void Player_PF::resetState() {
    Obj_Control::clearTargetObj(true);
    Character::resetState();
}

void Player_PF::onEnable() {
    prepareOnEnable();
    if (navigateOnEnable) resumeNavigation(false, true);
}

void Player_PF::onDisable() {
    selectedPlayer = nullptr;
    selectedAgent = nullptr;
    dropRequests();
    Obj_Control::clearTargetObj(false);
    if (Obj_Control::instance) {
        Obj_Control::instance->clearTargetAction();
        Obj_Control::instance->clearTargetTrigger();
    }
}

void Player_PF::onFrame() {
    if (useAnimation) {
        // Walking wins over turning: once there is any speed the rotation flag drops, and
        // "Looking" is set only for a turn on the spot.
        if (speed() > 0) isRotating = false;
        showWalk(fastestPace);
        animator->setBool("Looking", isRotating && !isMoving);
    }
    if (stopNPC) {
        logInfo("stopNPC");
        resetState();
    }
}

bool Player_PF::movePlayer(Vec3 destinationPosition) {
    if (!isActive() || lockPlayer) {
        refuseWalk();
        return false;
    }
    startWalk(destinationPosition, arrivalSpeedSquared);
    return true;
}

void Player_PF::stopPlayer() {
    if (isActive() && agent) agent->stop();
    // The flags are set even without an agent, so that a routine waiting for isMoving to fall can
    // go on.
    isMoving = false;
    pathFinished = true;
}

Routine Player_PF::navigateWaypoints() {
    isNavigating = true;
    for (bool firstPass = true; chooseWaypoint(firstPass); firstPass = false) {
        if (Object* waypoint = pointAt(waypoints)) {
            movePlayer(waypoint->position());
        } else {
            // An entry without an object needs no walk; the look and act steps below still run for
            // it.
            isMoving = false;
        }
        co_await nextFrame();
        while (isMoving) co_await nextFrame();

        co_await faceLookPoint();
        if (actAtWaypoint() != 0) co_await playAct(actAtWaypoint());

        ++targetwaypoint;
        // The exchange reads and clears the request together, so one request ends one route, after
        // the act at the present waypoint.
        if (std::exchange(stopNextWP, false)) break;
        co_await nextFrame();
    }
    resetState();
}

void Player_PF::restoreGameModeAfterAct(int gameModePreviousTrigger) {
    gameModeBeforeTriggerAct = gameModePreviousTrigger;
    // Stopping the earlier wait leaves a single pending restore, which sets the mode of the latest
    // request.
    modeRestore.stop();
    modeRestore = start(restoreModeWhenStill());
}

Routine Player_PF::restoreModeWhenStill() {
    while (isActing) co_await nextFrame();
    Control_0::gameMode = gameModeBeforeTriggerAct;
}

void Player_PF::describe(Type<Player_PF>& type) {
    using T = Player_PF;
    type.base<Character>();
    type.members<&T::lockPlayer, &T::selectedPlayer, &T::selectedAgent, &T::gameModeBeforeTriggerAct, &T::selectPlayer,
                 &T::restoreGameModeAfterAct, &T::cancelRestoreGameModeAfterAct>();
}
