/*
 * Answers ray, line, sphere and overlap queries, and registers the physics component types. In
 * each query a Scope picks candidates from the trees of solids and triggers, and the query then
 * tests the candidate's own solid. Casts pass their impacts to a Cast, which keeps the earliest,
 * so the order of visiting matters only between equal hits.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/physics/character_capsule.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/simulation/physics_system.h"
#include "engine/scene/describe/type.h"

namespace engine {

using namespace physics;

namespace {

constexpr float longestCast = 100000;

/// The part of the world that a query may find.
struct Scope {
    LayerMask layers;
    Triggers triggers;
    const ColliderIndex& index = PhysicsSystem::get().colliders();

    template <class... Where>
    void visit(SolidTree::Visitor visitor, const Where&... where) const {
        auto filtered = [&](Piece& piece) {
            if (layers.has(piece.owner->layer) && piece.owner->present()) visitor(piece);
        };
        // Solids come first, and consider() keeps the earlier find on a tie, so a solid beats a
        // trigger at the same distance.
        index.solids.visit(where..., filtered);
        if (triggers == Triggers::Hit) index.triggers.visit(where..., filtered);
    }
};

/// Keeps the earliest of the touches along a ray.
class Cast {
public:
    // An infinite distance becomes `longestCast`, which keeps the motion finite, and a negative
    // one becomes 0. The check runs after the members are set but before a query can use them.
    Cast(const Ray& ray, float maxDistance)
        : length(clamp(maxDistance, 0, longestCast)),
          from(toBullet(ray.origin)),
          motion(toBullet(normalized(ray.direction)) * length) {
        if (!isFinite(ray.origin) || !isFinite(ray.direction) || std::isnan(maxDistance))
            throw Error("a cast's ray is not finite");
    }

    void consider(const Piece& piece, const std::optional<Impact>& impact) {
        if (!impact || impact->fraction >= earliest) return;
        earliest = impact->fraction;
        hit = RayHit{&piece.owner->collider, fromBullet(impact->point), fromBullet(impact->normal),
                     static_cast<float>(impact->fraction * length)};
    }

    // Must stay ahead of `motion`, whose initialiser multiplies by it: members are set in the
    // order of declaration.
    const double length;
    const btVector3 from;
    const btVector3 motion;
    std::optional<RayHit> hit;

private:
    double earliest = infinity;
};

}  // namespace

Object& RayHit::object() const {
    return carrierOf(*collider);
}

std::optional<RayHit> castRay(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    Cast cast(ray, maxDistance);
    btVector3 to = cast.from + cast.motion;
    auto test = [&](Piece& piece) { cast.consider(piece, piece.solid->cast(cast.from, to)); };
    Scope{layers, triggers}.visit(test, cast.from, to);
    return cast.hit;
}

std::optional<RayHit> castLine(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return castRay({from, normalized(to - from)}, glm::distance(from, to), layers, triggers);
}

std::optional<RayHit> castSphere(const Ray& ray, float radius, float maxDistance, LayerMask layers, Triggers triggers) {
    Cast cast(ray, maxDistance);
    btSphereShape shape(std::max(radius, 0.0f));
    Convex sphere{shape, btTransform(btMatrix3x3::getIdentity(), cast.from)};
    Region swept = sphere.region().sweptBy(cast.motion);
    auto test = [&](Piece& piece) {
        piece.solid->eachConvex(swept, [&](const Convex& surface) {
            // A surface already overlapped is skipped, since sweep() could report it at fraction 0
            // and hide the hits further on. Each triangle of a mesh is judged alone, so the rest
            // of that mesh can still be hit.
            if (sphere.gapTo(surface).distance >= 0) cast.consider(piece, sphere.sweep(cast.motion, surface, 0));
        });
    };
    Scope{layers, triggers}.visit(test, swept);
    return cast.hit;
}

std::vector<Collider*> overlapSphere(Vec3 centre, float radius, LayerMask layers, Triggers triggers) {
    btVector3 point = toBullet(centre);
    std::vector<ColliderState*> found;
    auto test = [&](Piece& piece) {
        // A centre inside a box, sphere or capsule is its own closest point, so the distance is 0
        // and even a radius of 0 finds it.
        if (piece.solid->closestPoint(point).distance(point) <= radius) found.push_back(piece.owner);
    };
    Scope{layers, triggers}.visit(test, Region::around(point, radius));
    // A collider of several pieces may be found more than once, and unique() drops only
    // neighbours: ids 7, 3, 7 are sorted to 3, 7, 7 and leave 3, 7.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->id < b->id; });
    found.erase(std::unique(found.begin(), found.end()), found.end());

    std::vector<Collider*> colliders;
    for (ColliderState* state : found) colliders.push_back(&state->collider);
    return colliders;
}

void registerPhysicsTypes() {
    registerTypes<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterCapsule, RigidBody, Hinge,
                  BoxCollider2D, CircleCollider2D>();
}

}  // namespace engine
