/*
 * Works out where an upright capsule ends up when it is asked to move among solids, and what it
 * bumps into. A move first frees the capsule from overlaps, then tries the motion as it is, and
 * tries again from a raised position if something stood in the way. Each attempt rises, advances
 * on the level and settles, in that order, and each of these passes slides along what it meets.
 * Nothing is kept between moves.
 */
#include "engine/physics/geometry/capsule_walk.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

constexpr int mostSlides = 4;
constexpr int mostPushes = 4;
constexpr double leastMotion = 1e-6;
constexpr double ledgeProbe = 0.01;
constexpr double slopeTolerance = 1e-4;

btVector3 level(const btVector3& v) {
    return {v.x(), 0, v.z()};
}

btVector3 along(const btVector3& motion, const btVector3& normal) {
    return motion - normal * motion.dot(normal);
}

}  // namespace

// Bullet's capsule height leaves out the round ends: 1.8 with radius 0.3 gives 1.2, and a capsule
// too short for its radius becomes a sphere. The tolerance keeps a slope of exactly the limit
// walkable despite rounding.
CapsuleWalk::CapsuleWalk(const Build& build, const std::vector<Obstacle>& obstacles)
    : build(build),
      obstacles(obstacles),
      shape(build.radius, std::max(build.height - 2 * build.radius, 0.0)),
      leastFootingUp(std::cos(btRadians(build.slopeLimit)) - slopeTolerance) {}

CapsuleWalk::Outcome CapsuleWalk::move(const btVector3& centre, const btVector3& motion) const {
    btVector3 start = freed(centre);
    Outcome plain = attempt(start, motion, 0);
    auto blocks = [](const Bump& bump) { return bump.side == Side::Around; };
    if (motion.y() > 0 || std::none_of(plain.bumps.begin(), plain.bumps.end(), blocks)) return plain;

    Outcome stepped = attempt(start, motion, build.stepHeight);
    auto progress = [&](const Outcome& outcome) { return (outcome.centre - start).dot(level(motion)); };
    // Raising the capsule pays only if it gets farther along the level motion and ends on a
    // footing that is low enough.
    return progress(stepped) > progress(plain) && !climbedTooMuch(start, stepped) ? stepped : plain;
}

Convex CapsuleWalk::at(const btVector3& centre) const {
    return {shape, btTransform(btMatrix3x3::getIdentity(), centre)};
}

// A capsule that was placed in a wall or the floor, or that a door has moved into, comes out the short way.
btVector3 CapsuleWalk::freed(btVector3 centre) const {
    for (int push = 0; push < mostPushes; ++push) {
        Convex capsule = at(centre);
        Gap deepest;
        for (const Obstacle& obstacle : obstacles) {
            if (obstacle.loose) continue;
            obstacle.solid->eachConvex(capsule.region(), [&](const Convex& surface) {
                Gap gap = capsule.gapTo(surface);
                if (gap.distance < deepest.distance) deepest = gap;
            });
        }
        if (deepest.distance >= 0) break;
        // Only the deepest overlap is resolved per push, as that may clear the others too. At a
        // distance of -0.05 with a skin of 0.01 the capsule moves 0.06.
        centre += deepest.normal * (build.skin - deepest.distance);
    }
    return centre;
}

CapsuleWalk::Outcome CapsuleWalk::attempt(const btVector3& centre, const btVector3& motion, double lift) const {
    Outcome outcome{centre, {}};
    travel(outcome.centre, upVector * lift);
    // A ceiling may cut the lift short, and only the height really gained is taken back. Lifted by
    // 0.1 with a fall of 0.05, the capsule settles by 0.15.
    double lifted = outcome.centre.y() - centre.y();
    slide(outcome, upVector * std::max(motion.y(), 0.0), Pass::Rise);
    slide(outcome, level(motion), Pass::Advance);
    slide(outcome, upVector * (std::min(motion.y(), 0.0) - lifted), Pass::Settle);
    return outcome;
}

bool CapsuleWalk::climbedTooMuch(const btVector3& start, const Outcome& outcome) const {
    if (outcome.bumps.empty() || outcome.bumps.back().side != Side::Below) return true;
    // The height of the ground under a resting capsule: its centre at 0.91 less 0.6, 0.3 and 0.01
    // gives 0.
    double feet = start.y() - shape.getHalfHeight() - build.radius - build.skin;
    // The round foot can catch an edge higher than the lift itself, so the contact point is
    // measured too.
    return outcome.bumps.back().impact.point.y() - feet > build.stepHeight + ledgeProbe;
}

void CapsuleWalk::slide(Outcome& outcome, btVector3 motion, Pass pass) const {
    const btVector3 wanted = motion;
    std::optional<btVector3> lastNormal;
    for (int slides = 0; slides < mostSlides; ++slides) {
        auto bump = travel(outcome.centre, motion);
        if (!bump) return;
        btVector3 normal = bump->impact.normal;
        if (pass == Pass::Settle ? isFooting(*bump) : normal.y() >= leastFootingUp) bump->side = Side::Below;
        if (pass == Pass::Rise && normal.y() <= -leastFootingUp) bump->side = Side::Above;
        outcome.bumps.push_back(*bump);
        // Settling stops at the first footing, or else the capsule would creep down every slope it
        // stands on.
        if (pass != Pass::Advance && bump->side != Side::Around) return;

        // What is too steep to stand on is an upright wall to someone walking into it.
        if (pass == Pass::Advance && bump->side == Side::Around) normal = level(normal).safeNormalize();
        btVector3 rest = motion * (1 - bump->impact.fraction);
        motion = along(rest, normal);
        // Sliding along this surface would lead back into the last one, so only the line where
        // both meet is left. Between two upright walls that line is vertical, a level motion has
        // no part along it, and the capsule stops in the corner.
        if (lastNormal && motion.dot(*lastNormal) < -leastMotion) {
            btVector3 crease = normal.cross(*lastNormal).safeNormalize();
            motion = crease * rest.dot(crease);
        }
        // A slide must not carry the capsule back against the motion that was asked for.
        if (motion.dot(wanted) <= 0) return;
        lastNormal = normal;
    }
}

std::optional<CapsuleWalk::Bump> CapsuleWalk::travel(btVector3& centre, const btVector3& motion) const {
    if (motion.length() < leastMotion) return std::nullopt;
    Convex capsule = at(centre);
    Region reach = capsule.region().sweptBy(motion).grown(build.skin);
    std::optional<Bump> first;
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        obstacles[i].solid->eachConvex(reach, [&](const Convex& surface) {
            auto impact = capsule.sweep(motion, surface, build.skin);
            // Around is only a starting value, which slide replaces once it has judged the normal.
            if (impact && (!first || impact->fraction < first->impact.fraction)) first = Bump{i, *impact, Side::Around};
        });
    }
    centre += motion * (first ? first->impact.fraction : 1);
    return first;
}

// On the edge of a step the capsule's round foot feels a steep slope; what counts is the tread behind the edge.
bool CapsuleWalk::isFooting(const Bump& bump) const {
    const Impact& impact = bump.impact;
    if (impact.normal.y() >= leastFootingUp) return true;
    // The normal points out of the step, so going against it leads onto the tread. The cast runs
    // from 0.02 above the contact to 0.02 below it, and a miss means no footing.
    btVector3 behind = impact.point - level(impact.normal).safeNormalize() * ledgeProbe;
    btVector3 reach = upVector * (2 * ledgeProbe);
    auto tread = obstacles[bump.obstacle].solid->cast(behind + reach, behind - reach);
    return tread && tread->normal.y() >= leastFootingUp;
}

}  // namespace engine::physics
