/*
 * Offers a mesh to the other physics code in two forms: the exact triangles through exactShape(),
 * and a convex hull through convexShape() for where a single convex shape is needed, as in
 * Solid::overlaps().
 */
#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/geometry/solid.h"

namespace engine::physics {

/// A surface of triangles. It has no inside.
class MeshSolid : public Solid {
public:
    /// `mesh` holds at least one triangle.
    MeshSolid(const Triangles& mesh, const Mat4& matrix);

    void eachConvex(const Region& region, const std::function<void(const Convex&)>& visit) const override;
    void addSurfaceTo(Triangles& triangles) const override;
    btCollisionShape& exactShape() const override { return *surface; }
    btConvexShape& convexShape() const override;

private:
    std::optional<Impact> castLocal(const btVector3& from, const btVector3& to) const override;
    btVector3 closestLocal(const btVector3& point) const override;

    // The order of these four members matters. Bullet's array points at memory it does not own and
    // the shape points at the array; destruction runs in reverse, so each goes before what it
    // points at.
    std::vector<btVector3> vertices;
    std::vector<std::uint32_t> indices;
    btTriangleIndexVertexArray arrays;
    std::unique_ptr<btBvhTriangleMeshShape> surface;
    mutable std::unique_ptr<btConvexHullShape> hull;  ///< Made when first asked for.
};

}  // namespace engine::physics
