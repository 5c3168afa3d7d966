/*
 * Puts a firm piece into Bullet's world as a static collision object and wakes the bodies around
 * it whenever it moves or goes. Neighbours are found by the box that the broadphase holds for the
 * object, so waking works only while the object is in the world.
 */
#include "engine/physics/simulation/fixture.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/simulation/collider_state.h"

namespace engine::physics {
namespace {

struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        // Bullet's `activate()` passes over static objects, so other fixtures stay asleep.
        if (proxy->m_collisionFilterGroup & meets) static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }

    int meets = 0;
};

}  // namespace

Fixture::Fixture(btCollisionWorld& world, Piece& piece, LayerMask meets) : world(world) {
    object.setCollisionShape(&piece.solid->exactShape());
    object.setWorldTransform(piece.solid->worldPose());
    // Bullet skips pairs in which both objects are inactive, so a fixture costs nothing while the
    // bodies on it sleep.
    object.setActivationState(ISLAND_SLEEPING);
    object.setFriction(piece.owner->collider.friction);
    object.setRestitution(piece.owner->collider.bounciness);
    object.setUserPointer(piece.owner);
    world.addCollisionObject(&object, static_cast<int>(LayerMask::only(piece.owner->layer).bits),
                             static_cast<int>(meets.bits));
}

Fixture::~Fixture() {
    wakeNeighbours(world, object);
    world.removeCollisionObject(&object);
}

void Fixture::moveTo(const btTransform& pose) {
    // Once for the bodies at the old place and once for those at the new, with the box updated in
    // between.
    wakeNeighbours(world, object);
    object.setWorldTransform(pose);
    world.updateSingleAabb(&object);
    wakeNeighbours(world, object);
}

void wakeNeighbours(btCollisionWorld& world, const btCollisionObject& object) {
    Waker waker;
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    waker.meets = proxy->m_collisionFilterMask;
    world.getBroadphase()->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, waker);
}

}  // namespace engine::physics
