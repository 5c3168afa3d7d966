/*
 * Drives a figure round its waypoints with a set of flags that the steps of each frame read and
 * change. Walking leads to an arrival, which picks the next waypoint and may start an act; looking
 * runs beside it. An act halts the walk until the animator's flag drops or the end event comes,
 * and a pending stop then decides whether walking resumes.
 */
#include "behaviours/props/monster_control.h"

#include "behaviours/tools/scene_probes.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/markers.h"

using namespace engine;

void Monster_Control::onStart() {
    if (use_anim && !animator) animator = object().component<Animator>();
}

void Monster_Control::onFrame() {
    if (Walking) {
        walk();
    } else if (use_anim && !Acting) {
        animator->setBool("Walking", false);
    }
    if (Looking) look();
    // Acts need the animator, so without one they are dropped before `act` can touch it.
    if (!use_anim) Acting = act_next = false;
    if (Acting) act();
    if (platform().info.authoring) markRoute();
}

void Monster_Control::walk() {
    if (use_anim) animator->setBool("Walking", true);
    const Vec3 here = object().position();
    // An arrival changes `targetwaypoint`, so the step below already heads for the next one, even
    // if the walk has just been ended.
    if (glm::distance(here, waypoints[targetwaypoint]->position()) <= waypointRadius) arrive();
    object().setPosition(moveTowards(here, waypoints[targetwaypoint]->position(), speed * frameTime()));
}

void Monster_Control::arrive() {
    // Noted before the flags change, because the wrap and the stop below both depend on it.
    const bool actsHere = Nav_actingpoint || act_next;
    if (actsHere) {
        targetActingpoint = targetwaypoint;
        act_next = true;
    }
    if (++targetwaypoint >= waypoints.count()) {
        targetwaypoint = 0;
        // The last waypoint takes the last act: with four of each, index 3 is kept while
        // `targetwaypoint` returns to 0.
        if (actsHere) targetActingpoint = actingPoints.count() - 1;
        if (!loop) Walking = false;
    }
    // Runs after the advance, so the gaze goes to the look point of the waypoint ahead;
    // `lookPoints` needs an entry for each waypoint.
    if (Nav_lookpoint) targetLookpoint = targetwaypoint;

    // Where there is an act, `stop_next` stays set and is heeded when the act ends.
    if (stop_next && !actsHere) {
        Walking = stop_next = false;
        if (use_anim) animator->setBool("Walking", false);
    }
    if (use_anim && act_next) {
        Walking = false;
        Acting = true;
    }
    obeyStopLook();
}

void Monster_Control::look() {
    constexpr float nearEnough = 3;  // Degrees.
    Object& self = object();
    Vec3 target = (fixed_look ? lookPoints[targetLookpoint] : waypoints[targetwaypoint])->position();
    if (ang_speed == 0) {
        // Levelling the target with the figure keeps it upright.
        if (lock_tilt) target.y = self.position().y;
        self.lookAt(target);
        return obeyStopLook();
    }

    const Quat facing = lookRotation(target - self.position());
    const Vec3 angles = self.euler();
    // Only headings are compared, so a higher or lower target does not keep it turning.
    if (std::abs(deltaAngle(angles.y, toEuler(facing).y)) > nearEnough) {
        const Quat turned = engine::slerp(self.rotation(), facing, ang_speed * frameTime());
        self.setRotation(lock_tilt ? fromEuler(angles.x, toEuler(turned).y, angles.z) : turned);
    } else if (!fixed_look) {
        obeyStopLook();
    }
}

void Monster_Control::obeyStopLook() {
    if (stop_look) Looking = stop_look = false;
}

void Monster_Control::act() {
    const int number = actingPoints[targetActingpoint];
    // The number is shown for one frame only, so that the animator starts the act once.
    animator->setInt("Act_Number", act_next ? number : 0);
    if (std::exchange(act_next, false)) animator->setBool("Acting", true);
    // Act 3 sends 3, then 0 on later frames, and waits here until the animator's flag drops. Act 0
    // falls through and ends in its first frame.
    if (animator->getBool("Acting") && number != 0) return;
    endAct();
    if (!stop_next) Walking = true;
}

void Monster_Control::End_Acting_Trigger() {
    if (!std::exchange(stop_next, false)) Walking = true;
    // Readies the act for the next waypoint; `act` is not called again until an arrival sets
    // `Acting`.
    if (Nav_actingpoint) act_next = true;
    endAct();
}

void Monster_Control::endAct() {
    Acting = false;
    animator->setBool("Acting", false);
}

void Monster_Control::markRoute() const {
    for (int i = 0; i < waypoints.count(); ++i) {
        markSphere(waypoints[i]->position(), waypointRadius, markerRed);
        // Joins neighbours only; the way back from last to first is not drawn.
        if (i > 0) markLine(waypoints[i - 1]->position(), waypoints[i]->position(), Color{1, 0, 0});
    }
}

void Monster_Control::describe(Type<Monster_Control>& type) {
    using T = Monster_Control;
    type.members<&T::animator, &T::use_anim, &T::waypoints, &T::lookPoints, &T::actingPoints, &T::waypointRadius,
                 &T::loop, &T::Walking, &T::Looking, &T::fixed_look, &T::lock_tilt, &T::Acting, &T::act_next,
                 &T::stop_next, &T::stop_look, &T::Nav_lookpoint, &T::Nav_actingpoint, &T::speed, &T::ang_speed,
                 &T::targetwaypoint, &T::targetLookpoint, &T::targetActingpoint, &T::End_Acting_Trigger>();
}
