#pragma once

#include "engine/scene/component.h"

namespace engine {

namespace physics {
class BodyState;
}

enum class Push {
    Force,         ///< Newtons, during the next physics step.
    Impulse,       ///< Newton seconds.
    Acceleration,  ///< Like a force, but the same for any mass.
};

/// Lets physics move its object, with the colliders on and below it. Fields may be changed and the object may be
/// placed at any time. Between physics steps the object stands where the body is drawn, up to one step behind.
class RigidBody : public Component {
public:
    float mass = 1;  ///< Kilograms.
    float drag = 0;  ///< The speed falls by the factor e in 1 / `drag` seconds.
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;  ///< Radians per second. A hinged body has no such limit.
    bool useGravity = true;
    bool kinematic = false;  ///< Only its object's pose moves it.
    /// Flies as a point along its exact path, so that no speed takes it through anything. Queries and other
    /// projectiles do not find it.
    bool projectile = false;
    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians per second, about the world's axes.

    Vec3 centreOfMass() const;  ///< In the world.

    // A value that is not finite is refused by throwing. A kinematic body ignores all of these.
    void addForce(Vec3 push, Push kind = Push::Force);
    void addLocalForce(Vec3 alongOwnAxes, Push kind = Push::Force);
    void addForceAt(Vec3 push, Vec3 worldPoint, Push kind = Push::Force);
    void addTorque(Vec3 push, Push kind = Push::Force);
    void addLocalTorque(Vec3 aboutOwnAxes, Push kind = Push::Force);
    /// A force on the body's nearest point, fading to nothing at `radius` (never, when that is 0). It seems to come
    /// from `lift` metres below `centre`, which throws things upwards.
    void addExplosionForce(float strength, Vec3 centre, float radius, float lift = 0);

    static void describe(Type<RigidBody>& type);

private:
    friend class physics::BodyState;

    void onEnable() override;
    void onDisable() override;
    bool accepts(Vec3 push) const;

    // What has been added for the next physics step.
    Vec3 force;
    Vec3 torque;
    Vec3 angularAcceleration;

    physics::BodyState* state = nullptr;  ///< While it is switched on.
};

}  // namespace engine
