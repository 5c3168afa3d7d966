#include "engine/core/error.h"
#include "engine/navigation/nav_mesh.h"

// Takes the place of navigation/nav_mesh.cpp in a build that could not get the path finder's library.
namespace engine {

struct NavMesh::Finder {};

NavMesh::NavMesh(const Triangles&, const Settings&) {
    throw Error("this build of the game has no path finder");
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::nearestPoint(Vec3) const {
    return std::nullopt;
}

NavPath NavMesh::findPath(Vec3, Vec3) const {
    return {};
}

}  // namespace engine
