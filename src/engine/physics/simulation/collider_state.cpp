/*
 * Splits an object's world matrix into a rigid pose and a remaining stretch, and makes a
 * collider's solids from the two.
 */
#include "engine/physics/simulation/collider_state.h"

namespace engine::physics {

Mat4 stretchOf(const Object& object) {
    // Undoing the rotation leaves scale and shear: turned by 90 degrees and doubled in size, an
    // object yields just a scale of 2.
    return Mat4(glm::mat3_cast(glm::conjugate(object.rotation())) * glm::mat3(object.matrix()));
}

btTransform poseOf(const Object& object) {
    return toBullet(object.position(), object.rotation());
}

std::vector<std::unique_ptr<Solid>> makeSolids(const Collider& collider) {
    Mat4 stretch = stretchOf(collider.object());
    std::vector<std::unique_ptr<Solid>> solids;
    for (const ColliderShape& shape : collider.shapes()) {
        if (shape.kind == ColliderShape::Kind::Mesh && shape.mesh.indices.empty()) continue;
        solids.push_back(Solid::make(shape, stretch));
        solids.back()->place(poseOf(collider.object()));
    }
    return solids;
}

}  // namespace engine::physics
