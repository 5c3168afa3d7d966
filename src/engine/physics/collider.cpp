/*
 * Registers colliders with the physics system while they are switched on, and answers geometric
 * questions about them. Each kind describes itself through shapes(), and the queries either build
 * solids from those shapes or use the pieces that the physics state holds. onEnable sets that
 * state and onDisable clears it, so a switched-off collider is measured from its present settings.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation/physics_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe/type.h"

namespace engine {

using namespace physics;

namespace {

// Solids made on the spot die with this call, so a visitor must not keep a reference to one. That
// way is also taken when there is a state but it holds no pieces.
void eachSolid(const Collider& collider, const ColliderState* state, FunctionRef<void(const Solid&)> visit) {
    if (state) PhysicsSystem::get().colliders();
    if (state && !state->pieces.empty()) {
        for (const Piece& piece : state->pieces) visit(*piece.solid);
    } else {
        for (const auto& solid : makeSolids(collider)) visit(*solid);
    }
}

/// In the object's own space.
Bounds drawnBounds(const Object& object) {
    Bounds bounds;
    for (const MeshRenderer* renderer : object.components<MeshRenderer>()) {
        if (!renderer->shownModel()) continue;
        for (const auto& batch : renderer->shownModel()->batches(true)) {
            if (batch->bounds.empty()) continue;
            bounds.include(batch->bounds.min);
            bounds.include(batch->bounds.max);
        }
    }
    return bounds;
}

}  // namespace

void Collider::onEnable() {
    state = &PhysicsSystem::get().add(*this);
}

void Collider::onDisable() {
    // The state is nulled before the removal, so later queries build their own solids and a second
    // call does nothing.
    if (state) PhysicsSystem::get().remove(*std::exchange(state, nullptr));
}

RigidBody* Collider::body() const {
    BodyState* found = BodyState::above(object());
    return found ? &found->component : nullptr;
}

Vec3 Collider::closestPoint(Vec3 point) const {
    std::optional<Vec3> closest;
    eachSolid(*this, state, [&](const Solid& solid) {
        Vec3 candidate = fromBullet(solid.closestPoint(toBullet(point)));
        if (!closest || glm::distance(candidate, point) < glm::distance(*closest, point)) closest = candidate;
    });
    // Without a single solid there is no candidate, and the object's position stands in.
    return closest.value_or(object().position());
}

Bounds Collider::bounds() const {
    Bounds all;
    eachSolid(*this, state, [&](const Solid& solid) {
        Region region = solid.region();
        all.include(fromBullet(region.min));
        all.include(fromBullet(region.max));
    });
    return all;
}

void Collider::addSurfaceTo(Triangles& worldTriangles) const {
    // Builds new solids even while switched on, so the surface follows the present settings.
    for (const auto& solid : makeSolids(*this)) solid->addSurfaceTo(worldTriangles);
}

void Collider::describe(Type<Collider>& type) {
    type.members<&Collider::trigger, &Collider::friction, &Collider::bounciness>();
}

std::vector<ColliderShape> BoxCollider::shapes() const {
    if (size != Vec3()) return {ColliderShape::filling(ColliderShape::Kind::Box, centre, size)};
    Bounds drawn = drawnBounds(object());
    if (drawn.empty()) return {ColliderShape::filling(ColliderShape::Kind::Box, centre, Vec3(1))};
    // Here centre is an offset from the drawn middle: with drawn bounds centred at y 1 and
    // centre.y at 0.5, the box sits at y 1.5.
    return {ColliderShape::filling(ColliderShape::Kind::Box, drawn.centre() + centre, drawn.size())};
}

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.base<Collider>().members<&BoxCollider::size, &BoxCollider::centre>();
}

std::vector<ColliderShape> SphereCollider::shapes() const {
    return {ColliderShape::filling(ColliderShape::Kind::Sphere, centre, Vec3(2 * radius))};
}

void SphereCollider::describe(Type<SphereCollider>& type) {
    type.base<Collider>().members<&SphereCollider::radius, &SphereCollider::centre>();
}

std::vector<ColliderShape> CapsuleCollider::shapes() const {
    // The size is applied before the turn, so the height goes in y whatever the axis, and the turn
    // then lays y along x or z.
    Quat lying = axis == Axis::X ? fromEuler(0, 0, 90) : axis == Axis::Z ? fromEuler(90, 0, 0) : Quat();
    return {ColliderShape::filling(ColliderShape::Kind::Capsule, centre, {2 * radius, height, 2 * radius}, lying)};
}

void CapsuleCollider::describe(Type<CapsuleCollider>& type) {
    using C = CapsuleCollider;
    type.base<Collider>().members<&C::radius, &C::height, &C::axis, &C::centre>();
}

}  // namespace engine
