#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/scene/layer.h"

class btCollisionWorld;

namespace engine::physics {

struct Piece;

/// A piece that stands firm, as Bullet sees it. Bodies that sleep against it wake when it moves or goes.
class Fixture {
public:
    Fixture(btCollisionWorld& world, Piece& piece, LayerMask meets);
    Fixture(const Fixture&) = delete;
    ~Fixture();

    void moveTo(const btTransform& pose);

private:
    btCollisionWorld& world;
    btCollisionObject object;
};

/// Wakes the bodies that may be resting against `object`.
void wakeNeighbours(btCollisionWorld& world, const btCollisionObject& object);

}  // namespace engine::physics
