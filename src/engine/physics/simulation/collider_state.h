#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/geometry/solid.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/smooth_pose.h"

struct btDbvtNode;

namespace engine::physics {

class BodyState;

struct Piece {
    ColliderState* owner = nullptr;
    std::unique_ptr<Solid> solid;
    btDbvtNode* leaf = nullptr;
    std::unique_ptr<Fixture> fixture;  ///< Made once a free body comes near, unless the piece is part of one.
};

/// What physics keeps for a collider that is switched on.
struct ColliderState {
    static void* operator new(std::size_t size) { return slab::take(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { slab::give(memory, size); }

    Collider& collider;
    std::uint64_t id;  ///< Rises in the order of switching on.
    bool trigger;
    int layer = 0;
    bool roams = false;
    BodyState* body = nullptr;

    std::vector<Piece> pieces;  ///< None for a projectile's.
    Mat4 stretch;               ///< What the pieces were made for.
    Mat4 poseOnBody;            ///< What the body's shape was made for.
    bool needsRebuild = true;
    std::uint64_t parentChangesSeen = 0;  ///< `Object::parentChangesMade` when its body was last looked for.

    std::vector<ColliderState*> overlaps;  ///< Its trigger volumes, or its visitors.
    bool overlapsStale = false;

    std::unique_ptr<SmoothPose> walk;  ///< A character capsule's.

    bool present() const { return !collider.object().doomed(); }
};

/// What the object's world matrix holds beyond its position and rotation.
Mat4 stretchOf(const Object& object);
btTransform poseOf(const Object& object);
/// The collider's shapes where its object stands now.
std::vector<std::unique_ptr<Solid>> makeSolids(const Collider& collider);

}  // namespace engine::physics
