/*
 * Moves a capsule through the scene by hand, without leaving it to the physics solver. A move
 * gathers the solids within reach, lets `CapsuleWalk` work out where the capsule ends up and what
 * it bumps into, and applies the resulting shift to the object. It then records velocity and
 * touched sides, and tells the listeners last, so that they find the new values in place.
 */
#include "engine/physics/character_capsule.h"

#include <algorithm>

#include "engine/physics/geometry/capsule_walk.h"
#include "engine/physics/simulation/physics_system.h"
#include "engine/scene/describe/type.h"
#include "engine/scene/time.h"

namespace engine {

using namespace physics;

namespace {

// Keeps radius and skin above zero, even when the object is scaled to 0.
constexpr float leastSize = 0.001f;

/// What a move could run into.
struct Surroundings {
    Surroundings(const ColliderIndex& index, const ColliderState& walker, const Region& region) {
        const Object& own = walker.collider.object();
        index.solids.visit(region, [&](Piece& piece) {
            ColliderState& other = *piece.owner;
            // Skips the walker's own object and everything below it, which would otherwise block
            // it.
            if (!index.meets(walker, other) || other.collider.object().isWithin(own)) return;
            obstacles.push_back({piece.solid.get(), other.body && other.body->mode() == BodyState::Mode::Free});
            colliders.push_back(other.collider);
        });
    }

    // Runs parallel to `colliders`: a bump's `obstacle` is an index into both, so they must be
    // filled together. The solids are borrowed and serve for one move.
    std::vector<CapsuleWalk::Obstacle> obstacles;
    std::vector<Ref<Collider>> colliders;
};

void reportHits(Object& walker, const std::vector<CapsuleWalk::Bump>& bumps, const Surroundings& surroundings) {
    std::vector<Ref<Collider>> reported;
    for (const CapsuleWalk::Bump& bump : bumps) {
        const Ref<Collider>& collider = surroundings.colliders[bump.obstacle];
        // A collider may consist of several pieces and be hit more than once, but is reported
        // once. The reference is tested each time, because a listener called earlier may have
        // destroyed the collider.
        if (!collider || std::count(reported.begin(), reported.end(), collider) > 0) continue;
        reported.push_back(collider);
        CapsuleHit hit{*collider, collider->body(), fromBullet(bump.impact.point), fromBullet(bump.impact.normal)};
        tell<CapsuleListener>(walker, "onCapsuleHit", [&](CapsuleListener& listener) { listener.onCapsuleHit(hit); });
    }
}

}  // namespace

void CapsuleTouches::describe(Type<CapsuleTouches>& type) {
    type.members<&CapsuleTouches::sides, &CapsuleTouches::above, &CapsuleTouches::below>();
}

void CharacterCapsule::onEnable() {
    // Comes first, since the next call needs the collider's state.
    Collider::onEnable();
    PhysicsSystem::get().smoothWalk(*state);
    touches = {};
    lastVelocity = {};
}

CapsuleTouches CharacterCapsule::move(Vec3 motion) {
    if (!isFinite(motion)) throw Error("the motion of {} is not finite", object().path());
    // There is no state to move while the collider is not set up.
    if (!state) return {};

    Vec3 scale = glm::abs(object().worldScale());
    // A capsule stays round, so the larger horizontal scale counts: a radius of 0.3 under a scale
    // of (1, 2, 3) becomes 0.9, while the height doubles.
    CapsuleWalk::Build build{std::max(radius * std::max(scale.x, scale.z), leastSize), height * scale.y,
                             std::max(skin, leastSize), std::max(stepHeight, 0.0f), slopeLimit};
    btVector3 start = toBullet(object().pointToWorld(centre));
    // Spans the capsule's size, a step and the whole motion, in every direction from the start, so
    // that obstacles met after sliding off course are included.
    double reach = build.height / 2 + 2 * build.radius + build.stepHeight + build.skin + glm::length(motion);
    Surroundings surroundings(PhysicsSystem::get().colliders(), *state, Region::around(start, reach));
    CapsuleWalk::Outcome outcome = CapsuleWalk(build, surroundings.obstacles).move(start, toBullet(motion));

    Vec3 moved = fromBullet(outcome.centre - start);
    // Within a physics step the move goes through the walk state that `onEnable` prepared;
    // otherwise the object is placed directly.
    if (world().clock.inPhysicsStep)
        state->walk->stepTo(object().position() + moved);
    else
        object().setPosition(object().position() + moved);
    // From the distance really covered, so walking against a wall gives less than the motion asked
    // for.
    lastVelocity = frameTime() > 0 ? moved / frameTime() : Vec3();
    touches = {};
    for (const CapsuleWalk::Bump& bump : outcome.bumps) {
        // Collected over all bumps, as one move can touch several sides.
        touches.sides |= bump.side == CapsuleWalk::Side::Around;
        touches.above |= bump.side == CapsuleWalk::Side::Above;
        touches.below |= bump.side == CapsuleWalk::Side::Below;
    }
    reportHits(object(), outcome.bumps, surroundings);
    return touches;
}

std::vector<ColliderShape> CharacterCapsule::shapes() const {
    // The size is that of the box around the capsule, hence twice the radius across.
    return {ColliderShape::filling(ColliderShape::Kind::Capsule, centre, {2 * radius, height, 2 * radius})};
}

void CharacterCapsule::describe(Type<CharacterCapsule>& type) {
    using C = CharacterCapsule;
    type.base<Collider>()
        .members<&C::radius, &C::height, &C::centre, &C::stepHeight, &C::slopeLimit, &C::skin>()
        .property<&C::grounded>()
        .property<&C::velocity>();
}

}  // namespace engine
