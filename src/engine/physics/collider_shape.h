#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

struct Triangles {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;  ///< Three to a triangle.
};

/// One piece of a collider.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    /// Stretches and moves the piece into its object's space. Before that a box, a sphere and a capsule
    /// fill the cube of side 1 about the origin; a capsule stands along y.
    Mat4 placement;
    Triangles mesh;

    static ColliderShape filling(Kind kind, Vec3 centre, Vec3 size, Quat rotation = {}) {
        return {kind, glm::scale(glm::translate(Mat4(1), centre) * glm::mat4_cast(rotation), size)};
    }
};

}  // namespace engine
