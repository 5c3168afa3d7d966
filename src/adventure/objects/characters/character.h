#pragma once

#include <optional>

#include "shell/actions_block.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

/// What the player's walker and the other characters share: walking on the navigation mesh, turning, acts and routes.
/// A request reports its end through `pathFinished`, `lookFinished` or `actFinished`. With `reset` it first drops
/// whatever the character was doing. Walks, turns, acts and stops are ignored while the object is switched off.
class Character : public engine::Component {
public:
    engine::Ref<engine::NavAgent> agent;     ///< The object's own when empty.
    engine::Ref<engine::Animator> animator;  ///< The object's own when empty, with `useAnimation`.
    bool useAnimation = false;
    float lookSpeed = 5;  ///< The share of a turn that is made in a second, at its start.
    float angleStop = 1;  ///< Degrees within which a turn is done.
    float coefAnim = 1;   ///< Scales the speed of the walk clip.
    bool navigateOnEnable = false;
    bool resetOnEnable = false;
    engine::Ref<engine::Object> resetPosition;
    bool loopWaypoints = false;
    ObjectList waypoints, lookPoints;  ///< Where to walk and what to face there; entries may be empty.
    engine::List<int> actingPoints;    ///< The act at each waypoint; 0 for none.

    bool stopNPC = false;  ///< Resets the character in its next frame.
    bool isMoving = false, isRotating = false, isActing = false;
    bool pathFinished = true, lookFinished = true, actFinished = true;
    bool isNavigating = false;
    bool stopNextWP = false;  ///< The route ends at the next waypoint.
    int targetwaypoint = 0;

    void goToPosition(engine::Vec3 goTo, bool reset);
    void goToPosition(engine::Object& goTo, bool reset) { goToPosition(goTo.position(), reset); }
    void lookToPosition(engine::Object& lookTo, bool reset);
    /// The act lasts until its clip calls `actingEnd`. Act 0 ends the one that is under way.
    void doAct(int actNum, bool reset);
    void stop(bool reset);
    virtual void resetState();
    void setPosition(engine::Object& point, bool reset);
    void actingEnd();

    void resumeNavigation(bool forceLoop, bool reset);
    void restartNavigation(bool forceLoop, bool reset);
    void navigateNextWaypoint(bool reset);
    void goToWaypoint(int goTo, bool reset);

    static void describe(engine::Type<Character>& type);

protected:
    void onWake() override;

    /// False when the walk did not start.
    virtual bool movePlayer(engine::Vec3 destinationPosition) = 0;
    virtual void stopPlayer() = 0;
    virtual engine::Routine navigateWaypoints() = 0;
    /// Whether routes and placements are heeded in full just now.
    virtual bool takesOrders() const { return true; }
    /// The animator that resets and the ends of acts write to; null for none.
    virtual engine::Animator* drivenAnimator() const = 0;

    bool isActive() const { return object().activeInHierarchy(); }
    /// It has arrived when it is at the goal and its squared speed is no more than `arrivalSpeedSquared`.
    void startWalk(engine::Vec3 destination, float arrivalSpeedSquared);
    /// Nobody is left waiting for a walk that does not start.
    void refuseWalk() { pathFinished = !isMoving; }
    void rotatePlayer(engine::Object& lookTo);
    void actPlayer(int actionNumber);

    void prepareOnEnable();
    void dropRequests();
    float speed() const;
    /// Without a `fastestPace` the clip follows the speed however slow or fast that is.
    void showWalk(std::optional<float> fastestPace);

    /// False when the route is over.
    bool chooseWaypoint(bool firstPass);
    engine::Object* pointAt(const ObjectList& points) const;
    int actAtWaypoint() const { return actingPoints.hasIndex(targetwaypoint) ? actingPoints[targetwaypoint] : 0; }
    engine::Routine faceLookPoint();
    engine::Routine playAct(int actionNumber);

private:
    bool acceptRoute(bool reset);
    void stopRequests(bool act);
    engine::Routine waitPath(float arrivalSpeedSquared);
    engine::Routine waitLook(engine::Ref<engine::Object> lookTo);
    engine::Routine waitAct(int actionNumber);
};
