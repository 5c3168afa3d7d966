#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/simulation/body_state.h"
#include "engine/physics/simulation/collider_index.h"
#include "engine/physics/simulation/events.h"

namespace engine::physics {

/// Bullet's world. It holds the free bodies, and only those firm pieces that one of them has come near, so a scene's
/// size costs a step nothing.
class Dynamics {
public:
    Dynamics();

    btDiscreteDynamicsWorld& world() { return bullet; }
    /// Steps the prepared bodies and returns the contacts that began.
    std::vector<ContactEvent> step(const std::vector<std::unique_ptr<BodyState>>& bodies, const ColliderIndex& index);

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;

    /// One distance decides both how far contact points may part and how near they merge. With Bullet's own, those
    /// of a small body come and go at every step, and it never comes to rest.
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void addFixturesAbout(const BodyState& body, const ColliderIndex& index);
    std::vector<ContactEvent> findNewContacts();

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Pair> touching;  ///< The ids of colliders, sorted.
};

}  // namespace engine::physics
