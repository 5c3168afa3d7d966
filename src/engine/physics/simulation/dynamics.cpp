/*
 * Runs a physics step in Bullet and reports the pairs of colliders that have begun to touch.
 * `step` first gives the firm pieces near awake bodies a fixture in Bullet's world, then
 * simulates, pulls back bodies that went through a wall, and compares the contacts with the sorted
 * pairs kept from the last simulated step. Bodies must have been prepared beforehand, as the wall
 * check and the contact speeds use what they noted at the start of the step.
 */
#include "engine/physics/simulation/dynamics.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>

#include "engine/scene/time.h"

namespace engine::physics {
namespace {

constexpr double secondsToFallAsleep = 0.5;
constexpr double touchDistance = 0.001;
constexpr double longestContactReach = 0.02;
constexpr double fixtureReach = 0.05;
constexpr double slowestBounce = 1;  // Metres per second.
constexpr double overlapCorrection = 0.5;
/// A body that is pulled back is left just inside the surface, so that the next step finds the contact.
constexpr double pulledBackDepth = 0.9;

// Colliders without a body count as firm here, and so do those of a kinematic one.
bool isFree(const ColliderState& collider) {
    return collider.body && collider.body->mode() == BodyState::Mode::Free;
}

/// One side of a contact.
struct Party {
    Party(const btCollisionObject& object, int part) {
        // The user pointer's type hangs on this test: static objects carry a `ColliderState`, all
        // others a `BodyState`.
        if (object.isStaticObject()) {
            collider = static_cast<ColliderState*>(object.getUserPointer());
        } else {
            body = static_cast<BodyState*>(object.getUserPointer());
            collider = body->colliderAt(part);
        }
    }

    btVector3 earlierVelocityAt(const btVector3& point) const {
        // Whatever is not a free body counts as standing still.
        return body ? body->earlierVelocityAt(point) : zeroVector;
    }

    ColliderState* collider = nullptr;
    BodyState* body = nullptr;
};

/// The slower of the two counts as the one that was struck.
ContactEvent describeContact(const Party& a, const Party& b, const btManifoldPoint& point) {
    const btVector3& place = point.m_positionWorldOnB;
    // Speeds from before the step are used because the solver has already changed the present
    // ones. If a ball at 5 metres per second hits a wall, the wall comes first in the event, the
    // normal points out of it, and the velocity is the ball's relative to it.
    Vec3 velocityA = fromBullet(a.earlierVelocityAt(place)), velocityB = fromBullet(b.earlierVelocityAt(place));
    Vec3 outOfB = fromBullet(point.m_normalWorldOnB);
    if (glm::length(velocityB) <= glm::length(velocityA))
        return {b.collider->collider, a.collider->collider, fromBullet(place), outOfB, velocityA - velocityB};
    return {a.collider->collider, b.collider->collider, fromBullet(point.m_positionWorldOnA), -outOfB,
            velocityB - velocityA};
}

/// A small body, such as a spent case, moves many times its own size in a step and would pass through a table top.
void pullBackFromWalls(BodyState& body, const ColliderIndex& index) {
    btVector3 motion = body.rigid.getCenterOfMassPosition() - body.earlierCentre;
    // A motion of zero has no direction to normalize.
    if (body.colliders().empty() || body.innerRadius == 0 || motion.fuzzyZero()) return;
    const ColliderState& own = *body.colliders().front();
    // The line reaches a little past the centre. With an inner radius of 0.02 it looks 0.01
    // further, and a hit leaves the centre 0.018 from the surface, 0.002 deeper than just
    // touching. The velocity is left alone, so the next step can still make the bounce.
    btVector3 end = body.rigid.getCenterOfMassPosition() + motion.normalized() * (body.innerRadius / 2);
    auto isWall = [&](const ColliderState& other) { return !isFree(other) && index.meets(own, other); };
    if (auto impact = ColliderIndex::cast(index.solids, body.earlierCentre, end, isWall))
        body.rigid.getWorldTransform().setOrigin(impact->point + impact->normal * (body.innerRadius * pulledBackDepth));
}

}  // namespace

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    auto isFirm = [](btBroadphaseProxy* proxy) {
        return static_cast<btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
    };
    // Two firm objects cannot move each other, so Bullet is spared the pair.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(isFirm(a) && isFirm(b));
}

btPersistentManifold* Dynamics::Dispatcher::getNewManifold(const btCollisionObject* a, const btCollisionObject* b) {
    double reach = longestContactReach;
    for (const btCollisionObject* object : {a, b}) {
        if (!object->isStaticObject())
            reach = std::min(reach, static_cast<const BodyState*>(object->getUserPointer())->innerRadius);
    }
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
    manifold->setContactBreakingThreshold(reach);
    return manifold;
}

Dynamics::Dynamics() {
    // This and the two callbacks are Bullet's global variables and hold for every world in the
    // process.
    gDeactivationTime = secondsToFallAsleep;
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        // The mean replaces Bullet's usual product: 0.4 and 0.8 give 0.6 instead of 0.32.
        return (a->getFriction() + b->getFriction()) / 2;
    };
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return (a->getRestitution() + b->getRestitution()) / 2;
    };
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Bullet then refreshes the boxes of active objects only, not those of everything at rest.
    bullet.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solving = bullet.getSolverInfo();
    solving.m_splitImpulsePenetrationThreshold = 0;  // Pushing bodies apart never speeds them up.
    solving.m_erp2 = overlapCorrection;
    solving.m_restitutionVelocityThreshold = slowestBounce;
}

std::vector<ContactEvent> Dynamics::step(const std::vector<std::unique_ptr<BodyState>>& bodies,
                                         const ColliderIndex& index) {
    bool anyAwake = false;
    for (const auto& body : bodies) {
        if (!body->awake()) continue;
        addFixturesAbout(*body, index);
        anyAwake = true;
    }
    // Leaves `touching` as it is, so that sleeping bodies do not report their old contacts anew
    // when they wake.
    if (!anyAwake) return {};
    // With 0 substeps Bullet takes a single step of exactly this length, without splitting or
    // interpolating it.
    bullet.stepSimulation(physicsStepTime, 0);
    for (const auto& body : bodies) {
        // A hinged body is left out, since moving it alone would tear it from its hinge.
        if (body->awake() && body->hinges == 0) pullBackFromWalls(*body, index);
    }
    return findNewContacts();
}

void Dynamics::addFixturesAbout(const BodyState& body, const ColliderIndex& index) {
    Region region;
    body.rigid.getAabb(region.min, region.max);
    index.solids.visit(region.grown(fixtureReach), [&](Piece& piece) {
        // Pieces of free bodies are already in the world as parts of their body's shape. An
        // existing fixture is kept and used again.
        if (piece.fixture || isFree(*piece.owner)) return;
        piece.fixture = std::make_unique<Fixture>(bullet, piece, index.layers.metBy(piece.owner->layer));
    });
}

std::vector<ContactEvent> Dynamics::findNewContacts() {
    std::vector<Pair> now;
    std::vector<std::pair<Pair, ContactEvent>> begun;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int n = 0; n < manifold.getNumContacts(); ++n) {
            const btManifoldPoint& point = manifold.getContactPoint(n);
            Party a(*manifold.getBody0(), point.m_index0), b(*manifold.getBody1(), point.m_index1);
            // Ordered by id, so the pair is the same whichever side Bullet names first.
            Pair pair = std::minmax(a.collider->id, b.collider->id);
            bool known = std::binary_search(touching.begin(), touching.end(), pair);
            // Bullet makes contact points before surfaces meet. A new pair needs a gap of at most
            // 0.001 or an impulse, while a known one lasts as long as it has any point: a gap of
            // 0.005 starts nothing but keeps a contact from ending and being reported again.
            if (!known && point.getDistance() > touchDistance && point.getAppliedImpulse() <= 0) continue;
            now.push_back(pair);
            if (!known) begun.emplace_back(pair, describeContact(a, b, point));
            break;
        }
    }
    // The binary search of the next step needs this order.
    std::sort(now.begin(), now.end());
    touching = std::move(now);

    // Two colliders of several pieces each may touch in many places, and still make one contact.
    std::stable_sort(begun.begin(), begun.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ContactEvent> events;
    for (std::size_t i = 0; i < begun.size(); ++i) {
        // Equal pairs now lie side by side, and the first of each run is reported.
        if (i == 0 || begun[i].first != begun[i - 1].first) events.push_back(begun[i].second);
    }
    return events;
}

}  // namespace engine::physics
