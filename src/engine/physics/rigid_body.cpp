/*
 * Collects pushes on a body and keeps its link to the physics system while it is enabled. Every
 * push passes accepts(); local, offset and explosive ones are first turned into plain world-space
 * forces and torques. Linear impulses change the velocity at once, while the other kinds add up in
 * `force`, `torque` and `angularAcceleration`.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation/physics_system.h"
#include "engine/scene/describe/type.h"
#include "engine/scene/time.h"

namespace engine {

using namespace physics;

void RigidBody::onEnable() {
    state = &PhysicsSystem::get().add(*this);
}

void RigidBody::onDisable() {
    if (state) PhysicsSystem::get().remove(*std::exchange(state, nullptr));
    // Pushes still waiting are dropped along with the velocities, so they do not carry over to the
    // next time it is enabled.
    velocity = angularVelocity = force = torque = angularAcceleration = Vec3();
}

Vec3 RigidBody::centreOfMass() const {
    if (!state) return object().position();
    PhysicsSystem::get().colliders();
    return fromBullet(state->centreOfMass());
}

// A push that is not finite throws even when the body cannot be pushed; a kinematic body or one
// without mass quietly ignores the rest.
bool RigidBody::accepts(Vec3 push) const {
    if (!isFinite(push)) throw Error("a force or a torque on {} is not finite", object().path());
    return !kinematic && mass > 0;
}

void RigidBody::addForce(Vec3 push, Push kind) {
    if (!accepts(push)) return;
    if (kind == Push::Impulse)
        velocity += push / mass;
    else
        force += kind == Push::Acceleration ? push * mass : push;
}

void RigidBody::addLocalForce(Vec3 alongOwnAxes, Push kind) {
    addForce(object().rotation() * alongOwnAxes, kind);
}

void RigidBody::addForceAt(Vec3 push, Vec3 worldPoint, Push kind) {
    Vec3 moment = glm::cross(worldPoint - centreOfMass(), push);
    // An acceleration is scaled by mass and sent as a force, because addTorque() would take the
    // moment for an angular acceleration.
    if (kind == Push::Acceleration)
        addTorque(moment * mass, Push::Force);
    else
        addTorque(moment, kind);
    addForce(push, kind);
}

void RigidBody::addTorque(Vec3 push, Push kind) {
    if (!accepts(push)) return;
    if (kind == Push::Acceleration)
        angularAcceleration += push;
    else
        torque += kind == Push::Impulse ? push / physicsStepTime : push;
}

void RigidBody::addLocalTorque(Vec3 aboutOwnAxes, Push kind) {
    addTorque(object().rotation() * aboutOwnAxes, kind);
}

void RigidBody::addExplosionForce(float strength, Vec3 centre, float radius, float lift) {
    auto nearestTo = [&](Vec3 point) {
        Vec3 nearest = centreOfMass();
        for (const Collider* collider : object().componentsBelow<Collider>()) {
            if (collider->trigger || !collider->enabled() || collider->body() != this) continue;
            Vec3 candidate = collider->closestPoint(point);
            if (glm::distance(candidate, point) < glm::distance(nearest, point)) nearest = candidate;
        }
        return nearest;
    };
    // Fading uses the true centre, while the direction comes from the source lowered by `lift`. At
    // 4 from the centre with a radius of 10 the fade is 0.6; a radius of 0 or less means no
    // fading.
    float fade = radius > 0 ? clamp01(1 - glm::distance(nearestTo(centre), centre) / radius) : 1;
    Vec3 source = centre - worldUp * lift;
    Vec3 point = nearestTo(source);
    Vec3 direction = normalized(point - source);
    // A source inside a box, say, is its own nearest point and gives no direction, so the push
    // runs from the source towards the centre of mass.
    if (direction == Vec3()) direction = normalized(centreOfMass() - source);
    addForceAt(direction * (strength * fade), point);
}

void RigidBody::describe(Type<RigidBody>& type) {
    using B = RigidBody;
    type.members<&B::mass, &B::drag, &B::angularDrag, &B::maxAngularVelocity, &B::useGravity, &B::kinematic,
                 &B::projectile, &B::velocity, &B::angularVelocity, &B::addForce, &B::addTorque>();
}

}  // namespace engine
