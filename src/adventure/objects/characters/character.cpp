#include "adventure/objects/characters/character.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"

using namespace engine;

namespace {

constexpr float slowestPace = 0.15f;  ///< Of the walk clip; any slower looks frozen.

}  // namespace

// Not left to the start, since a route may begin as soon as the component is enabled.
void Character::onWake() {
    if (!agent) agent = object().component<NavAgent>();
    if (!animator && useAnimation) animator = object().component<Animator>();
}

void Character::goToPosition(Vec3 goTo, bool reset) {
    if (!isActive()) return;
    pathFinished = false;
    if (reset) resetState();
    movePlayer(goTo);
}

void Character::lookToPosition(Object& lookTo, bool reset) {
    if (!isActive()) return;
    lookFinished = false;
    if (reset) resetState();
    rotatePlayer(lookTo);
}

void Character::doAct(int actNum, bool reset) {
    if (!isActive()) return;
    actFinished = false;
    if (reset) resetState();
    actPlayer(actNum);
}

void Character::stop(bool reset) {
    if (!isActive()) return;
    pathFinished = lookFinished = actFinished = false;
    reset ? resetState() : stopPlayer();
}

void Character::resetState() {
    stopAllRoutines();
    stopPlayer();
    isNavigating = isMoving = isRotating = false;
    pathFinished = lookFinished = true;
    if (Animator* model = drivenAnimator()) {
        model->setBool("Walking", false);
        model->setBool("Looking", false);
    }
    actingEnd();
    stopNPC = false;
}

void Character::setPosition(Object& point, bool reset) {
    if (reset && takesOrders()) resetState();
    if (isActive()) {
        agent->place(point.position());
    } else {
        object().setPosition(point.position());
    }
    object().setRotation(point.rotation());
}

// A walk or a turn leaves the act's routine alone. It only shows the act's number to the animator for a frame, and cut
// short it would leave the number set: each act's clip leads to itself on its number, so it would start again in every
// frame and never reach the end that reports the act done. The act plays on either way.
void Character::stopRequests(bool act) {
    Component::stop("waitLook");
    Component::stop("waitPath");
    if (act) Component::stop("waitAct");
}

void Character::startWalk(Vec3 destination, float arrivalSpeedSquared) {
    stopRequests(false);
    pathFinished = false;
    isMoving = true;
    agent->setDestination(destination);
    agent->resume();
    start("waitPath", waitPath(arrivalSpeedSquared));
}

Routine Character::waitPath(float arrivalSpeedSquared) {
    while (!pathFinished) {
        const bool atGoal = agent->remainingDistance() <= agent->stoppingDistance;
        if (atGoal && (!agent->hasPath() || speed() * speed() <= arrivalSpeedSquared)) {
            isMoving = false;
            pathFinished = true;
        }
        co_await nextFrame();
    }
}

void Character::rotatePlayer(Object& lookTo) {
    if (!isActive()) return;
    stopRequests(false);
    isRotating = true;
    start("waitLook", waitLook(lookTo));
}

Routine Character::waitLook(Ref<Object> lookTo) {
    isMoving = false;
    while (speed() > 0) co_await nextFrame();

    const float heading = toEuler(lookRotation(lookTo->position() - object().position())).y;
    // The heading is in the world, so the own yaw is too: a screen may stand turned.
    auto remaining = [&] { return std::abs(deltaAngle(object().euler().y, heading)); };
    if (remaining() > angleStop) lookFinished = false;
    while (!lookFinished && remaining() > angleStop) {
        const Vec3 now = object().euler();
        object().setRotation(slerp(object().rotation(), fromEuler(now.x, heading, now.z), frameTime() * lookSpeed));
        co_await nextFrame();
    }
    isRotating = false;
    lookFinished = true;
}

void Character::actPlayer(int actionNumber) {
    if (!isActive()) return;
    // Without clips nothing would ever report the act's end.
    if (actionNumber == 0 || !animator) {
        actingEnd();
        return;
    }
    stopRequests(true);
    actFinished = false;
    isActing = true;
    start("waitAct", waitAct(actionNumber));
}

Routine Character::waitAct(int actionNumber) {
    animator->setInt("Act_Number", actionNumber);
    animator->setBool("Acting", true);
    co_await nextFrame();
    // An act that was asked for late in the last frame has yet to be seen by the animator.
    co_await endOfFrame();
    animator->setInt("Act_Number", 0);
}

void Character::actingEnd() {
    if (Animator* model = drivenAnimator()) {
        model->setBool("Acting", false);
        model->setInt("Act_Number", 0);
    }
    isActing = false;
    actFinished = true;
}

bool Character::acceptRoute(bool reset) {
    if (!takesOrders()) return false;
    if (reset) resetState();
    return true;
}

void Character::resumeNavigation(bool forceLoop, bool reset) {
    if (!acceptRoute(reset)) return;
    if (forceLoop) loopWaypoints = true;
    start("navigateWaypoints", navigateWaypoints());
}

void Character::restartNavigation(bool forceLoop, bool reset) {
    if (!acceptRoute(reset)) return;
    targetwaypoint = 0;
    resumeNavigation(forceLoop, false);
}

void Character::navigateNextWaypoint(bool reset) {
    goToWaypoint(targetwaypoint, reset);
}

void Character::goToWaypoint(int goTo, bool reset) {
    if (!acceptRoute(reset)) return;
    stopNextWP = true;
    targetwaypoint = goTo;
    resumeNavigation(false, false);
}

bool Character::chooseWaypoint(bool firstPass) {
    if (!isNavigating || stopNPC) return false;
    if (targetwaypoint < waypoints.count()) return true;
    targetwaypoint = 0;
    return loopWaypoints || firstPass;
}

Object* Character::pointAt(const ObjectList& points) const {
    return points.hasIndex(targetwaypoint) ? points[targetwaypoint].get() : nullptr;
}

Routine Character::faceLookPoint() {
    Object* point = pointAt(lookPoints);
    if (!point) co_return;
    rotatePlayer(*point);
    co_await nextFrame();
    while (isRotating) co_await nextFrame();
}

Routine Character::playAct(int actionNumber) {
    actPlayer(actionNumber);
    co_await nextFrame();
    while (isActing) co_await nextFrame();
}

void Character::prepareOnEnable() {
    if (resetOnEnable && resetPosition) setPosition(*resetPosition, false);
    if (useAnimation && animator) {
        animator->setEnabled(true);
        animator->speed = 1;
    }
}

void Character::dropRequests() {
    isMoving = isRotating = false;
    pathFinished = lookFinished = true;
    // Its clip stops with it, and would never report the end.
    actingEnd();
}

float Character::speed() const {
    return agent ? glm::length(agent->velocity()) : 0;
}

void Character::showWalk(std::optional<float> fastestPace) {
    if (speed() > 0) {
        const float pace = coefAnim * speed() / agent->speed;
        animator->setBool("Walking", true);
        animator->setFloat("WalkVel", fastestPace ? clamp(pace, slowestPace, *fastestPace) : pace);
    } else if (animator->getBool("Walking")) {
        animator->setBool("Walking", false);
        animator->setFloat("WalkVel", 0);
    }
}

void Character::describe(Type<Character>& type) {
    using T = Character;
    type.members<&T::agent, &T::stopNPC, &T::isMoving, &T::isRotating, &T::isActing, &T::pathFinished, &T::lookFinished,
                 &T::actFinished, &T::animator, &T::useAnimation, &T::lookSpeed, &T::angleStop, &T::coefAnim,
                 &T::navigateOnEnable, &T::resetOnEnable, &T::resetPosition, &T::isNavigating, &T::loopWaypoints,
                 &T::stopNextWP, &T::targetwaypoint, &T::waypoints, &T::lookPoints, &T::actingPoints>();
    type.operation("goToPosition", [](T& self, Object& goTo, bool reset) { self.goToPosition(goTo, reset); });
    type.members<&T::lookToPosition, &T::doAct, &T::stop, &T::resetState, &T::setPosition, &T::resumeNavigation,
                 &T::restartNavigation, &T::navigateNextWaypoint, &T::goToWaypoint>();
}
