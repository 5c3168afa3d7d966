#pragma once

#include "engine/physics/simulation/collider_index.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/hinge_state.h"
#include "engine/scene/world.h"

namespace engine::physics {

/// The world's three-dimensional physics.
class PhysicsSystem : public System {
public:
    static PhysicsSystem& get() { return world().system<PhysicsSystem>(); }

    ColliderState& add(Collider& collider) { return index.add(collider); }
    BodyState& add(RigidBody& body);
    HingeState& add(Hinge& hinge);
    void remove(ColliderState& collider);
    void remove(BodyState& body);
    void remove(HingeState& hinge);
    /// Lets a collider that scripts move in physics steps be drawn smoothly.
    void smoothWalk(ColliderState& collider);

    /// Brought up to date with the scene.
    const ColliderIndex& colliders();

    void run(Stage stage) override;

private:
    void step();
    void moveFreeBodies();
    void breakHinges();
    void flyProjectiles();
    void eachSmoothPose(FunctionRef<void(SmoothPose&)> action);

    // Each of these holds on to those above it.
    Dynamics dynamics;
    ColliderIndex index;
    std::vector<std::unique_ptr<BodyState>> bodies;
    std::vector<std::unique_ptr<HingeState>> hinges;
    std::vector<ColliderState*> walkers;
};

}  // namespace engine::physics
