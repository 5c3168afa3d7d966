/*
 * Remembers on waking how the object sits against its base, and measures its angle from that rest
 * pose. The physics system's state for it is held only from onEnable() to onDisable().
 */
#include "engine/physics/hinge.h"

#include "engine/physics/simulation/physics_system.h"
#include "engine/scene/describe/type.h"

namespace engine {

void Hinge::onWake() {
    base = connectedBody ? &connectedBody->object() : object().parent();
    positionOnBase = base ? base->pointToLocal(object().position()) : object().position();
    rotationOnBase = base ? glm::conjugate(base->rotation()) * object().rotation() : object().rotation();
    // Tells a hinge that never had a base from one whose base is gone.
    heldByBase = static_cast<bool>(base);
}

void Hinge::onEnable() {
    state = &physics::PhysicsSystem::get().add(*this);
}

void Hinge::onDisable() {
    if (state) physics::PhysicsSystem::get().remove(*std::exchange(state, nullptr));
}

Vec3 Hinge::restPosition() const {
    return base ? base->pointToWorld(positionOnBase) : positionOnBase;
}

Quat Hinge::restRotation() const {
    return base ? base->rotation() * rotationOnBase : rotationOnBase;
}

float Hinge::angle() const {
    // Only the part of the turn about the axis counts. A turn of 90 degrees gives 2 * atan2(0.707,
    // 0.707) = 90; the negated quaternion is the same turn but gives -270, which deltaAngle()
    // wraps to 90.
    Quat turn = glm::conjugate(restRotation()) * object().rotation();
    float sine = glm::dot(Vec3(turn.x, turn.y, turn.z), normalized(axis));
    return deltaAngle(0, glm::degrees(2 * std::atan2(sine, turn.w)));
}

void Hinge::describe(Type<Hinge>& type) {
    type.members<&Hinge::anchor, &Hinge::axis, &Hinge::connectedBody, &Hinge::limits, &Hinge::useSpring, &Hinge::spring,
                 &Hinge::damper, &Hinge::targetAngle, &Hinge::breakForce>()
        .property<&Hinge::angle>();
}

}  // namespace engine
