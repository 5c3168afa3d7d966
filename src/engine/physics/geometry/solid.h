#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/slab.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/geometry/bullet_maths.h"

namespace engine::physics {

/// Where a moving point or shape first meets a surface.
struct Impact {
    double fraction = 0;  ///< Of the motion.
    btVector3 point = zeroVector;
    btVector3 normal = zeroVector;  ///< Out of the surface that was met.
};

/// How far a shape is from a surface.
struct Gap {
    double distance = 0;  ///< Negative when they overlap.
    btVector3 point = zeroVector;
    btVector3 normal = zeroVector;  ///< Out of the surface.
};

/// A convex shape somewhere in the world.
struct Convex {
    const btConvexShape& shape;
    btTransform pose;

    Region region() const;
    Gap gapTo(const Convex& surface) const;
    /// Stops `clearance` short of `surface`. Moving along a surface or away from it never touches it.
    std::optional<Impact> sweep(const btVector3& motion, const Convex& surface, double clearance) const;
};

/// A piece of a collider at its real size. Rays are worked out here rather than by Bullet, whose
/// iterative ray test is up to a centimetre out.
class Solid {
public:
    /// `stretch` is what the object's world matrix holds beyond its position and rotation.
    static std::unique_ptr<Solid> make(const ColliderShape& shape, const Mat4& stretch);
    virtual ~Solid() = default;

    // Made by the thousand with their colliders, and looked at before every step.
    static void* operator new(std::size_t size) { return slab::take(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { slab::give(memory, size); }

    void place(const btTransform& objectPose) { pose = centred ? objectPose : objectPose * offset; }
    const btTransform& worldPose() const { return pose; }
    Region region() const;

    /// A ray that starts inside a box, sphere or capsule misses it. A mesh is hit from both sides.
    std::optional<Impact> cast(const btVector3& from, const btVector3& to) const;
    /// `point` itself when it is inside a box, sphere or capsule.
    btVector3 closestPoint(const btVector3& point) const;
    bool contains(const btVector3& point) const;
    /// Here a mesh counts as its hull; `other` does not.
    bool overlaps(const Solid& other) const;

    /// Visits the whole solid, or the triangles of a mesh that reach into `region`.
    virtual void eachConvex(const Region& region, const std::function<void(const Convex&)>& visit) const;
    /// Adds the surface in world space; a round one as the box about it.
    virtual void addSurfaceTo(Triangles& triangles) const;

    virtual btCollisionShape& exactShape() const = 0;
    /// What stands for it in a moving body: for a mesh, its hull.
    virtual btConvexShape& convexShape() const = 0;

protected:
    virtual std::optional<Impact> castLocal(const btVector3& from, const btVector3& to) const = 0;
    virtual btVector3 closestLocal(const btVector3& point) const = 0;

    /// Sets the solid's place on its object.
    void setOffset(const btTransform& placement);

    btTransform pose = btTransform::getIdentity();
    // Most solids sit at their object's origin; then moving them reads nothing more than the object's pose.
    bool centred = true;
    btTransform offset = btTransform::getIdentity();
};

}  // namespace engine::physics
