/*
 * Drives a character along its waypoints, with a look, an act and a trigger point at each stop.
 * `navigateWaypoints` is the route's routine; it starts walks through `movePlayer` and waits on
 * the flags that the base class clears on arrival. Trigger points and unreachable goals can
 * redirect the route by changing `targetwaypoint` or by resetting the character, and a reset stops
 * its routines. Whoever resets in mid-route must therefore leave the route nothing more to do.
 */
#include "adventure/objects/characters/npc_pf.h"

#include "adventure/interface/saves/sav_control.h"
#include "adventure/objects/clicking/cursor_obj.h"
#include "adventure/objects/clicking/obj_game.h"
#include "adventure/objects/records.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"

using namespace engine;

namespace {

constexpr float fastestPace = 10;

}  // namespace

void NPC_PF::onStart() {
    if (!objInteraction) return;
    if (!objCursor) objCursor = objInteraction->component<Cursor_Obj>();
    if (!objGame) objGame = objInteraction->component<Obj_Game>();
    setInteractable(!lockInteraction);
}

// While a save is loading only a route that was under way is taken up, at its saved waypoint; the
// usual enabling steps would overwrite restored state.
void NPC_PF::onEnable() {
    if (Sav_Control::gameLoading) {
        if (isNavigating) resumeNavigation(false, true);
        return;
    }
    prepareOnEnable();
    if (navigateOnEnable) resetOnEnable ? restartNavigation(false, true) : resumeNavigation(false, true);
}

void NPC_PF::onDisable() {
    if (!resetOnDisable) return;
    dropRequests();
    if (agent) agent->stop();
    // Even a plain resume then begins at the first waypoint. Without `resetOnDisable` the index is
    // kept.
    targetwaypoint = 0;
}

void NPC_PF::onFrame() {
    if (useAnimation) {
        showWalk(clampAnimVel ? std::optional(fastestPace) : std::nullopt);
        animator->setBool("Looking", isRotating);
    }
    // `resetState` clears the flag itself, so one request gives one reset.
    if (stopNPC) resetState();
}

// Without an `objInteraction` the call changes nothing, `lockInteraction` included.
void NPC_PF::setInteractable(bool active) {
    if (!objInteraction) return;
    lockInteraction = !active;
    if (objCursor) objCursor->setEnabled(active);
    if (objGame) objGame->setEnabled(active);
}

bool NPC_PF::movePlayer(Vec3 destinationPosition) {
    if (!isActive()) return false;
    // A path that gets only part of the way counts as invalid too. `stopInvalid` wins when both
    // switches are set.
    if ((skipInvalid || stopInvalid) && agent->calculatePath(destinationPosition).status != NavPath::Status::Complete) {
        stopInvalid ? stop(true) : skipWaypoint(destinationPosition);
        return false;
    }
    // An arrival speed of 0 means that the agent must stand still at the goal, or have no path
    // left.
    startWalk(destinationPosition, 0);
    return true;
}

void NPC_PF::skipWaypoint(Vec3 missed) {
    if (skipToWP < 0 && !skipToNextWP) {
        refuseWalk();
        return;
    }
    // Walks from `goToPosition` come through here as well, and their goals must not mark the
    // current waypoint as unreachable.
    if (Object* waypoint = pointAt(waypoints); waypoint && waypoint->position() == missed) {
        unreachable.push_back(targetwaypoint);
    }

    // With `skipToWP` and the current waypoint both 3, the next is 4. If there are only four
    // waypoints, `chooseWaypoint` will turn 4 into 0, so 0 is what the check below looks up.
    const bool goesOneFurther = skipToNextWP && (skipToWP < 0 || skipToWP == targetwaypoint);
    const int next = goesOneFurther ? skipToWP + 1 : skipToWP;
    if (unreachable.contains(next < waypoints.count() ? next : 0)) {
        stop(true);
    } else {
        // The new route tries its first walk within this call, so a whole chain of skips ends here.
        targetwaypoint = next;
        resumeNavigation(false, true);
    }
    unreachable.clear();
}

void NPC_PF::stopPlayer() {
    if (!isActive()) return;
    if (agent) agent->stop();
    isMoving = false;
}

Routine NPC_PF::navigateWaypoints() {
    isNavigating = true;
    // A trigger point that ended the last route may have left this set.
    skipWayPointCount = false;
    for (bool firstPass = true; chooseWaypoint(firstPass); firstPass = false) {
        if (Object* waypoint = pointAt(waypoints)) {
            // The skip has already dealt with the route and may have started a new one; going on
            // would put two routes on the same index.
            if (!movePlayer(waypoint->position()) && skipInvalid) co_return;
        } else {
            // An empty entry means no walk, but the look, act and trigger point still take place.
            isMoving = false;
        }
        co_await nextFrame();
        updateChaseTime = 0;
        while (isMoving) {
            chase();
            co_await nextFrame();
        }

        co_await faceLookPoint();
        // The sign of an act sets its moment: 3 plays act 3 before the trigger point, -3 plays it
        // afterwards, unless the point has chosen another waypoint.
        if (actAtWaypoint() > 0) co_await playAct(actAtWaypoint());
        if (triggerPoints.hasIndex(targetwaypoint)) runTriggerPoint(triggerPoints[targetwaypoint]);
        // A trigger point that stopped the character or sent it elsewhere reset it, and so ended the route here: the
        // closing reset would call off the walk it began.
        if (!isNavigating) co_return;
        if (!skipWayPointCount && actAtWaypoint() < 0) co_await playAct(-actAtWaypoint());

        // A point that set the index to 2 means 2 itself, so counting on would miss it.
        if (!fixedNavigation && !skipWayPointCount) ++targetwaypoint;
        skipWayPointCount = false;
        // The index has moved on by now: after `goToWaypoint(2)` a later resume goes to 3, unless
        // the navigation is fixed.
        if (std::exchange(stopNextWP, false)) break;
        co_await nextFrame();
    }
    resetState();
}

void NPC_PF::chase() {
    Object* waypoint = pointAt(waypoints);
    if (!waypoint || !chaseWaypoint.hasIndex(targetwaypoint) || chaseWaypoint[targetwaypoint] <= 0) return;
    if (updateChaseTime <= 0) updateChaseTime = chaseWaypoint[targetwaypoint];
    updateChaseTime -= frameTime();
    if (updateChaseTime > 0) return;
    movePlayer(waypoint->position());
    updateChaseTime = 0;
}

void NPC_PF::runTriggerPoint(const TrigAction& point) {
    if (point.sendEDT) {
        switchOn(point.enableObjs);
        switchOff(point.disableObjs);
        switchOver(point.toggleObjs);
    }
    if (point.sendTrigger) triggerEach(point.triggerObjs);
    if (point.sendObjCustom) sendCustomMessage(point.sendMsgCustom, point.runObjCustom, point.argument);

    // Unsetting wins when a point asks for both.
    loopWaypoints = (loopWaypoints || point.setLoop) && !point.unSetLoop;
    fixedNavigation = (fixedNavigation || point.setFixNav) && !point.unSetFixNav;
    if (point.goToWayPoint || point.goToPositon || point.restartNav) skipWayPointCount = true;
    if (point.goToWayPoint) targetwaypoint = point.wayPoint;
    // This reset clears `isNavigating`, by which the calling route knows that it is over. The
    // index is set before it and outlives it.
    if (point.goToPositon) goToPosition(*point.positionPoint, true);
    if (point.restartNav) targetwaypoint = 0;
    // Coming last, this also calls off a walk begun just above.
    if (point.stopNPC) stop(true);
}

NPC_PFSav NPC_PF::saveValues(NPC_PFSav objSave) const {
    return filledFrom(*this, objSave);
}

void NPC_PF::loadValues(const NPC_PFSav& objSave) {
    restoreFrom(objSave, *this);
    // Restoring the field alone would not switch the cursor and game components.
    setInteractable(!lockInteraction);
    if (!agent) return;
    // The agent is set down at the object's position before any route asks it for a path.
    if (isActive()) agent->place(object().position());
    if (isNavigating) resumeNavigation(false, true);
}

void NPC_PF::describe(Type<NPC_PF>& type) {
    using T = NPC_PF;
    type.base<Character>();
    type.members<&T::lockInteraction, &T::objInteraction, &T::objCursor, &T::objGame, &T::clampAnimVel,
                 &T::fixedNavigation, &T::stopInvalid, &T::skipInvalid, &T::skipToNextWP, &T::skipToWP,
                 &T::chaseWaypoint, &T::triggerPoints, &T::resetOnDisable, &T::updateChaseTime, &T::skipWayPointCount,
                 &T::setInteractable>();
}

void NPC_PF::TrigAction::describe(Type<TrigAction>& type) {
    using T = TrigAction;
    type.members<&T::sendEDT, &T::disableObjs, &T::enableObjs, &T::toggleObjs, &T::sendTrigger, &T::triggerObjs,
                 &T::sendObjCustom, &T::runObjCustom, &T::argument, &T::sendMsgCustom, &T::stopNPC, &T::setLoop,
                 &T::unSetLoop, &T::setFixNav, &T::unSetFixNav, &T::restartNav, &T::goToWayPoint, &T::wayPoint,
                 &T::goToPositon, &T::positionPoint>();
}

void NPC_PFSav::describe(Type<NPC_PFSav>& type) {
    using T = NPC_PFSav;
    type.members<&T::stopNPC, &T::isMoving, &T::isRotating, &T::isActing, &T::pathFinished, &T::lookFinished,
                 &T::actFinished, &T::useAnimation, &T::lockInteraction, &T::isNavigating, &T::loopWaypoints,
                 &T::stopNextWP, &T::targetwaypoint, &T::navigateOnEnable, &T::resetOnDisable, &T::resetOnEnable>();
}
