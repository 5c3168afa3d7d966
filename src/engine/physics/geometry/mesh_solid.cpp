/*
 * Makes a triangle mesh into a solid that can be cast against, measured and visited triangle by
 * triangle. The constructor applies the matrix to the vertices, centres them and builds Bullet's
 * search tree over them. Casts and closest points work in that centred space, while eachConvex and
 * addSurfaceTo use the pose to work in the world. A convex hull is made only when it is asked for.
 */
#include "engine/physics/geometry/mesh_solid.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine::physics {
namespace {

constexpr double meshMargin = 0.0005;
constexpr double leastSquaredArea = 1e-20;

struct FirstTriangle : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        impact = Impact{fraction, zeroVector, normal};
        // Bullet shortens the cast to the returned fraction, so any later report is nearer and the
        // last one kept is the nearest hit.
        return fraction;
    }

    std::optional<Impact> impact;
};

struct EachTriangle : btTriangleCallback {
    explicit EachTriangle(std::function<void(const btVector3*)> visit) : visit(std::move(visit)) {}
    void processTriangle(btVector3* corners, int, int) override { visit(corners); }

    std::function<void(const btVector3*)> visit;
};

}  // namespace

MeshSolid::MeshSolid(const Triangles& mesh, const Mat4& matrix) : indices(mesh.indices) {
    // The vertices are kept about their middle, which is where a moving body expects a piece's weight.
    Bounds bounds;
    for (Vec3 vertex : mesh.vertices) bounds.include(Vec3(matrix * Vec4(vertex, 1)));
    setOffset(btTransform(btMatrix3x3::getIdentity(), toBullet(bounds.centre())));
    // Vertices from x 2 to 6 have their middle at 4 and are stored as -2 to 2, with the 4 kept in
    // the offset.
    for (Vec3 vertex : mesh.vertices) vertices.push_back(toBullet(Vec3(matrix * Vec4(vertex, 1))) - offset.getOrigin());

    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    // Bullet keeps these pointers and copies nothing, so indices and vertices must not change or
    // move while the surface exists.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    part.m_vertexStride = sizeof(btVector3);
    arrays.addIndexedMesh(part);
    // The vertices are centred, so the box is the same on both sides of the origin. The margin
    // gives a flat mesh some thickness.
    btVector3 half = toBullet(bounds.size()) / 2 + btVector3(meshMargin, meshMargin, meshMargin);
    arrays.setPremadeAabb(-half, half);
    // This comes last because the constructor reads the arrays to build its tree.
    surface = std::make_unique<btBvhTriangleMeshShape>(&arrays, true);
}

btConvexShape& MeshSolid::convexShape() const {
    if (!hull) {
        hull = std::make_unique<btConvexHullShape>(&vertices[0].x(), static_cast<int>(vertices.size()));
        hull->optimizeConvexHull();
        hull->setMargin(meshMargin);
        // The cached box includes the margin, so it is worked out again after the margin is set.
        hull->recalcLocalAabb();
    }
    return *hull;
}

std::optional<Impact> MeshSolid::castLocal(const btVector3& from, const btVector3& to) const {
    FirstTriangle first(from, to);
    surface->performRaycast(&first, from, to);
    return first.impact;
}

btVector3 MeshSolid::closestLocal(const btVector3& point) const {
    btVoronoiSimplexSolver solver;
    // Starting from a vertex gives an answer even if every triangle is skipped below.
    btVector3 closest = vertices[indices[0]];
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const btVector3 &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // A sliver has no usable plane. Two sides of 1e-6 at a right angle give 1e-24 here and are
        // skipped.
        if ((b - a).cross(c - a).length2() < leastSquaredArea) continue;
        btSubSimplexClosestResult onTriangle;
        solver.closestPtPointTriangle(point, a, b, c, onTriangle);
        if (onTriangle.m_closestPointOnSimplex.distance2(point) < closest.distance2(point))
            closest = onTriangle.m_closestPointOnSimplex;
    }
    return closest;
}

void MeshSolid::eachConvex(const Region& region, const std::function<void(const Convex&)>& visit) const {
    EachTriangle each([&](const btVector3* corners) {
        // The triangle lives only during the visit, so the visitor must not keep it. Without a
        // margin, gaps are measured to the true surface.
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        visit({triangle, pose});
    });
    Region local;
    // The box is turned into the mesh's space and boxed again, which can enlarge it, so triangles
    // a little outside the region may be visited too.
    btTransformAabb(region.min, region.max, 0, pose.inverse(), local.min, local.max);
    surface->processAllTriangles(&each, local.min, local.max);
}

void MeshSolid::addSurfaceTo(Triangles& triangles) const {
    auto first = static_cast<std::uint32_t>(triangles.vertices.size());
    for (const btVector3& vertex : vertices) triangles.vertices.push_back(fromBullet(pose * vertex));
    // Indices are shifted past the vertices already there: after 10 of them, index 2 becomes 12.
    for (std::uint32_t index : indices) triangles.indices.push_back(first + index);
}

}  // namespace engine::physics
