#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/hinge.h"
#include "engine/physics/simulation/body_state.h"

namespace engine::physics {

/// What physics keeps for a hinge that is switched on. It is a six-axis constraint with five axes locked, because
/// Bullet's plain hinge overshoots its limits.
class HingeState {
public:
    HingeState(Hinge& component, btDiscreteDynamicsWorld& world);
    HingeState(const HingeState&) = delete;
    ~HingeState();

    /// After the bodies have been prepared.
    void prepare();
    bool overloaded() const;
    /// Lets go of a body that is about to be switched off.
    void forget(const BodyState& gone);

    Hinge& component;

private:
    struct Drive {
        Vec2 limits;
        bool useSpring = false;
        float spring = 0, damper = 0, targetAngle = 0;

        bool operator==(const Drive&) const = default;
    };

    struct End {
        BodyState* body = nullptr;
        int shapeVersion = 0;

        explicit End(const RigidBody* component = nullptr);
        bool operator==(const End&) const = default;
    };

    btTransform restFrame() const;
    void connect();
    void disconnect();
    void applyDrive(const Drive& wanted);
    void pullSpring();

    btDiscreteDynamicsWorld& world;
    btRigidBody ground{0, nullptr, nullptr};
    btTransform frameOnObject;  ///< At the anchor, with x along the axis.
    End own;
    End other;
    std::optional<Drive> drive;
    btJointFeedback feedback;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace engine::physics
