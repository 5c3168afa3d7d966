#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/maths.h"
#include "engine/physics/collider_shape.h"

namespace engine {

struct NavPath {
    enum class Status {
        Complete,
        Partial,  ///< It ends as near to the destination as one can get.
        Invalid,  ///< There is no ground to walk on.
    };

    Status status = Status::Invalid;
    std::vector<Vec3> corners;  ///< From the start to the end.
};

/// The ground that a character of a given size can walk on.
class NavMesh {
public:
    struct Settings {
        float agentRadius = 0.3f;
        float agentHeight = 1.8f;
        float stepHeight = 0.3f;
        float slopeLimit = 45;
        float cellSize = 0.1f;  ///< Finer follows walls more closely and takes longer to build.
    };

    /// Throws when the geometry cannot be turned into a mesh. Geometry without any floor gives an empty one.
    NavMesh(const Triangles& geometry, const Settings& settings);
    ~NavMesh();

    /// At any distance; nothing only when the mesh is empty.
    std::optional<Vec3> nearestPoint(Vec3 point) const;
    /// Both ends are first taken to their nearest points on the mesh.
    NavPath findPath(Vec3 from, Vec3 to) const;

private:
    struct Finder;
    std::unique_ptr<Finder> finder;
};

}  // namespace engine
