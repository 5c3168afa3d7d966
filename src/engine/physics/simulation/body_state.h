#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/collider_state.h"
#include "engine/physics/simulation/layer_table.h"

class btDiscreteDynamicsWorld;

namespace engine::physics {

/// What physics keeps for a body that is switched on. Only a free one is in Bullet's world: a kinematic body's
/// colliders stand firm like any others, and a projectile is flown by hand.
class BodyState {
public:
    enum class Mode { Free, Kinematic, Projectile };

    BodyState(RigidBody& component, btDiscreteDynamicsWorld& world);
    BodyState(const BodyState&) = delete;
    ~BodyState();

    static BodyState* of(const RigidBody* component) { return component ? component->state : nullptr; }
    /// The nearest on or above `object`.
    static BodyState* above(const Object& object);

    Object& object() const { return component.object(); }
    Mode mode() const { return currentMode; }
    /// Follows the component's switches, and tells whether that was a change.
    bool updateMode();

    void attach(ColliderState& collider);
    void detach(ColliderState& collider);
    /// Takes it out of Bullet's world until the next step has made its shape anew.
    void dropShape();
    const std::vector<ColliderState*>& colliders() const { return attached; }
    /// The collider of one of the shape's parts.
    ColliderState* colliderAt(int part) const;
    btVector3 centreOfMass() const;

    /// Takes over what scripts have changed since the last step.
    void prepare(const LayerTable& layers);
    /// Hands the outcome of a step to the component and its object.
    void publish();

    bool simulated() const { return inWorld; }
    bool awake() const { return inWorld && rigid.isActive(); }
    btVector3 velocityAt(const btVector3& point) const;
    btVector3 earlierVelocityAt(const btVector3& point) const;  ///< At the start of the step.
    void strike(const btVector3& impulse, const btVector3& point);

    RigidBody& component;
    btRigidBody rigid;
    SmoothPose smooth;
    btVector3 earlierCentre = zeroVector;  ///< At the start of the step.
    double innerRadius = 0;                ///< Of a ball that fits into its thinnest part.
    int shapeVersion = 0;
    int hinges = 0;

    // A projectile's memory of its last step.
    Ref<Collider> lastStruck;
    std::vector<Ref<Collider>> volumes;

private:
    struct Settings {
        float mass = 0, drag = 0, angularDrag = 0;
        bool useGravity = false, hinged = false;

        bool operator==(const Settings&) const = default;
    };

    void refuseNonsense();
    void buildShape();
    void applySettings();
    void applyPose();
    void applyMotion();

    btDiscreteDynamicsWorld& world;
    Mode currentMode = Mode::Free;
    std::vector<ColliderState*> attached;
    std::unique_ptr<btCompoundShape> shape;
    std::vector<ColliderState*> partOwners;
    btVector3 localCentre = zeroVector;
    btVector3 inertiaPerMass{1, 1, 1};
    bool inWorld = false;

    // What Bullet and the component last agreed on.
    Settings settings;
    Vec3 position{infinity};
    Quat rotation;
    Vec3 velocity;
    Vec3 angularVelocity;

    btVector3 earlierVelocity = zeroVector;
    btVector3 earlierSpin = zeroVector;
    bool wasAwake = false;
};

}  // namespace engine::physics
