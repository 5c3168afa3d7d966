#pragma once

#include "engine/physics/collider.h"
#include "engine/render/model.h"

namespace engine {

/// Has the very shape of what its object's renderer draws, or of `parts` of its own. On a body that is free to move,
/// each part bumps into things as its convex hull.
class MeshCollider : public Collider {
public:
    PartList parts;

    std::vector<ColliderShape> shapes() const override;
    static void describe(Type<MeshCollider>& type);

private:
    void onWake() override;
};

}  // namespace engine
