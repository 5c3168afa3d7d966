#pragma once

#include "engine/physics/rigid_body.h"

namespace engine {

namespace physics {
class HingeState;
}

/// Lets its object's body only turn about an axis. Angles are degrees from the pose in which it woke, counted like
/// Euler angles: about x, a positive one tips the top forward. The limits and the spring may be changed at any time.
class Hinge : public Component {
public:
    Vec3 anchor;  ///< In the object's own space, like `axis`.
    Vec3 axis{1, 0, 0};
    Ref<RigidBody> connectedBody;  ///< When empty, the hinge is fixed to the object's parent.
    Vec2 limits;                   ///< The least and the greatest angle; none while they are equal.
    bool useSpring = false;
    float spring = 0;  ///< Newton metres per radian.
    float damper = 0;  ///< Newton metres per radian per second; only acts with the spring.
    float targetAngle = 0;
    float breakForce = 0;  ///< Newtons; 0 never breaks. A broken hinge switches itself off.

    float angle() const;  ///< From -180 to 180.
    /// Where the body's object stands in the world at angle 0.
    Vec3 restPosition() const;
    Quat restRotation() const;
    /// False once what it was fixed to has been destroyed.
    bool anchored() const { return base || !heldByBase; }

    static void describe(Type<Hinge>& type);

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override;

    Ref<Object> base;  ///< What the rest pose is kept against; the world when empty.
    bool heldByBase = false;
    Vec3 positionOnBase;
    Quat rotationOnBase;
    physics::HingeState* state = nullptr;  ///< While it is switched on.
};

}  // namespace engine
