/*
 * Turns collider shapes into solids that can be placed, cast at and measured. Solid::make() picks
 * the class and settles the scale, since the pose that place() sets later holds only rotation and
 * position. cast(), closestPoint() and contains() carry points into the solid's own space, call
 * castLocal() or closestLocal() there, and so depend on the latest place(). Shape against shape
 * goes through Convex instead, where sweep() repeats gapTo() as it steps forward.
 */
#include "engine/physics/geometry/solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/geometry/mesh_solid.h"

namespace engine::physics {
namespace {

constexpr double smallestHalfSize = 0.0001;
constexpr double edgeRounding = 0.002;
constexpr double sweepTolerance = 0.0001;
constexpr double parallelCosine = 0.001;
constexpr int sweepIterations = 24;

class BoxSolid : public Solid {
public:
    explicit BoxSolid(const btVector3& half) : half(half), shape(half) {
        // The margin rounds the box's edges in Bullet's convex tests, so it is capped; min()
        // leaves a margin that is already smaller alone.
        shape.setMargin(std::min(shape.getMargin(), edgeRounding));
    }

    btCollisionShape& exactShape() const override { return shape; }
    btConvexShape& convexShape() const override { return shape; }

private:
    // Clips the ray against the three pairs of faces: it is inside from the latest entry until the
    // earliest exit. With a half size of 1, a ray from x = -3 to x = 1 enters at (-1 + 3) / 4 =
    // 0.5 with normal -x. The point stays unset, as cast() works it out from the fraction.
    std::optional<Impact> castLocal(const btVector3& from, const btVector3& to) const override {
        btVector3 motion = to - from;
        // Below every valid fraction: if no axis gives an entry of 0 or more, the test after the
        // loop rejects the ray. That covers a start inside, a box left behind and a ray of no
        // length.
        Impact entry{-1};
        double leave = 1;
        for (int axis = 0; axis < 3; ++axis) {
            // A ray parallel to these two faces never crosses them, and has no motion here to
            // divide by.
            if (motion[axis] == 0) {
                if (std::abs(from[axis]) > half[axis]) return std::nullopt;
                continue;
            }
            double side = motion[axis] > 0 ? -1 : 1;
            double enter = (side * half[axis] - from[axis]) / motion[axis];
            leave = std::min(leave, (-side * half[axis] - from[axis]) / motion[axis]);
            if (enter > entry.fraction) {
                // Assigning a whole new Impact also clears the normal of the axis that led before.
                entry = {enter};
                entry.normal[axis] = side;
            }
        }
        if (entry.fraction < 0 || entry.fraction > leave) return std::nullopt;
        return entry;
    }

    // A point inside comes back unchanged, which contains() relies on when it compares the
    // distance with exactly 0.
    btVector3 closestLocal(const btVector3& point) const override {
        btVector3 closest = point;
        closest.setMin(half);
        closest.setMax(-half);
        return closest;
    }

    btVector3 half;
    mutable btBoxShape shape;
};

/// The first fraction from 0 to 1 at which `from + fraction * motion` comes within `radius` of the origin.
std::optional<double> reachRadius(const btVector3& from, const btVector3& motion, double radius) {
    // Takes the smaller root of the quadratic for a distance of `radius`. From x = -5 with a
    // motion of 10 and a radius of 1, approach is 50 and the discriminant 100, giving (50 - 10) /
    // 100 = 0.4. Refusing approach <= 0 also keeps a zero motion out of the division, and a start
    // inside gives a negative root, so no answer.
    double approach = -from.dot(motion);
    double discriminant = approach * approach - motion.length2() * (from.length2() - radius * radius);
    if (approach <= 0 || discriminant < 0) return std::nullopt;
    double fraction = (approach - std::sqrt(discriminant)) / motion.length2();
    if (fraction < 0 || fraction > 1) return std::nullopt;
    return fraction;
}

/// Everything within a radius of an upright line: a capsule, or a sphere when the line has no length.
class RoundSolid : public Solid {
public:
    RoundSolid(double radius, double halfLine) : radius(radius), halfLine(halfLine) {
        // Bullet measures a capsule's height between the centres of its caps, so it gets the
        // line's length without the radii.
        if (halfLine > 0)
            shape = std::make_unique<btCapsuleShape>(radius, 2 * halfLine);
        else
            shape = std::make_unique<btSphereShape>(radius);
    }

    btCollisionShape& exactShape() const override { return *shape; }
    btConvexShape& convexShape() const override { return *shape; }

private:
    btVector3 onLine(const btVector3& point) const { return {0, std::clamp(point.y(), -halfLine, halfLine), 0}; }

    // The side is tried as an endless cylinder, by dropping y, and counts only where the ray meets
    // it within the line's height. Each end is then tried as a full sphere, and the earliest touch
    // wins.
    std::optional<Impact> castLocal(const btVector3& from, const btVector3& to) const override {
        // Without this, a ray from the middle of a capsule could report the near side of an end's
        // sphere, which lies inside the solid.
        if (from.distance(onLine(from)) < radius) return std::nullopt;
        const btVector3 flat{1, 0, 1};
        btVector3 motion = to - from;
        auto first = reachRadius(from * flat, motion * flat, radius);
        if (first && std::abs(from.y() + *first * motion.y()) > halfLine) first.reset();
        for (double end : {-halfLine, halfLine}) {
            auto cap = reachRadius(from - upVector * end, motion, radius);
            if (cap && (!first || *cap < *first)) first = cap;
        }
        if (!first) return std::nullopt;
        btVector3 point = from + motion * *first;
        return Impact{*first, point, (point - onLine(point)).normalized()};
    }

    btVector3 closestLocal(const btVector3& point) const override {
        btVector3 outward = point - onLine(point);
        // A point on the line has no outward direction, but it is within the radius and so never
        // reaches normalized().
        return outward.length() <= radius ? point : onLine(point) + outward.normalized() * radius;
    }

    double radius;
    double halfLine;
    std::unique_ptr<btConvexShape> shape;
};

/// The rotation in a matrix that may also stretch, mirror or flatten.
Quat rotationOf(const Mat4& matrix) {
    auto direction = [&](int axis) {
        float length = glm::length(Vec3(matrix[axis]));
        return length > 0 ? Vec3(matrix[axis]) / length : Vec3();
    };
    Vec3 right = direction(0), up = direction(1), forward = direction(2);
    // A flattened axis has no direction left, so it is rebuilt at right angles to the other two.
    if (forward == Vec3()) forward = glm::cross(right, up);
    if (up == Vec3()) up = glm::cross(forward, right);
    return lookRotation(forward, up);
}

}  // namespace

Region Convex::region() const {
    Region region;
    shape.getAabb(pose, region.min, region.max);
    return region;
}

// GJK measures shapes that are apart, and the penetration solver is there for overlaps that it
// cannot measure. The normal points from `surface` towards this shape, so motion against it closes
// the gap.
Gap Convex::gapTo(const Convex& surface) const {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&shape, &surface.shape, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = pose;
    input.m_transformB = surface.pose;
    btPointCollector nearest;
    detector.getClosestPoints(input, nearest, nullptr);
    // Only shapes that touch exactly leave the solver without an answer.
    if (!nearest.m_hasResult) return {0, pose.getOrigin(), upVector};
    return {nearest.m_distance, nearest.m_pointInWorld, nearest.m_normalOnBInWorld};
}

// The gap between convex shapes is a convex function of the motion, so following its slope never overshoots.
std::optional<Impact> Convex::sweep(const btVector3& motion, const Convex& surface, double clearance) const {
    Convex moved = *this;
    double fraction = 0;
    for (int iteration = 0;; ++iteration) {
        Gap gap = moved.gapTo(surface);
        double closing = -gap.normal.dot(motion);
        // Motion almost along the surface is a miss if all of it would still leave at least half
        // the clearance. Otherwise the slightest tilt of the normal would stop a shape that slides
        // at its clearance.
        bool grazes = closing <= parallelCosine * motion.length() && closing <= gap.distance - clearance / 2;
        if (closing <= 0 || grazes) return std::nullopt;
        double room = gap.distance - clearance;
        // A shape that starts within the clearance and is closing in stops at fraction 0. When the
        // iterations run out, the fraction reached so far is the answer.
        if (room <= sweepTolerance || iteration == sweepIterations) return Impact{fraction, gap.point, gap.normal};
        // `closing` is what the whole motion would take off the gap, so with 5 to go and a motion
        // of 10 straight at the surface the step is 0.5.
        fraction += room / closing;
        if (fraction > 1) return std::nullopt;
        // Set from the starting pose each time, so rounding in the position does not add up.
        moved.pose.setOrigin(pose.getOrigin() + motion * fraction);
    }
}

std::unique_ptr<Solid> Solid::make(const ColliderShape& shape, const Mat4& stretch) {
    Mat4 matrix = stretch * shape.placement;
    if (shape.kind == ColliderShape::Kind::Mesh) return std::make_unique<MeshSolid>(shape.mesh, matrix);

    btVector3 half;
    // A column's length is the full extent of a shape one unit wide, so half of it is the half
    // size. The floor keeps a flattened shape from having no thickness.
    for (int axis = 0; axis < 3; ++axis) half[axis] = std::max(glm::length(Vec3(matrix[axis])) / 2.0, smallestHalfSize);
    std::unique_ptr<Solid> solid;
    if (shape.kind == ColliderShape::Kind::Box) {
        solid = std::make_unique<BoxSolid>(half);
    } else if (shape.kind == ColliderShape::Kind::Sphere) {
        solid = std::make_unique<RoundSolid>(half[half.maxAxis()], 0);
    } else {
        double radius = std::max(half.x(), half.z());
        // The caps are part of the height: half sizes of 1, 3 and 0.5 give a radius of 1 and a
        // half line of 2. A capsule no taller than it is wide becomes a sphere.
        solid = std::make_unique<RoundSolid>(radius, std::max(half.y() - radius, 0.0));
    }
    solid->setOffset(toBullet(Vec3(matrix[3]), rotationOf(matrix)));
    return solid;
}

// Leaves the pose alone, so the new offset shows only after the next place().
void Solid::setOffset(const btTransform& placement) {
    offset = placement;
    centred = offset == btTransform::getIdentity();
}

Region Solid::region() const {
    Region region;
    exactShape().getAabb(pose, region.min, region.max);
    return region;
}

// The pose does not stretch, so the local fraction holds in the world too and the normal needs
// only the rotation.
std::optional<Impact> Solid::cast(const btVector3& from, const btVector3& to) const {
    auto impact = castLocal(pose.invXform(from), pose.invXform(to));
    if (!impact) return std::nullopt;
    return Impact{impact->fraction, from.lerp(to, impact->fraction), pose.getBasis() * impact->normal};
}

btVector3 Solid::closestPoint(const btVector3& point) const {
    return pose * closestLocal(pose.invXform(point));
}

bool Solid::contains(const btVector3& point) const {
    btVector3 local = pose.invXform(point);
    return closestLocal(local).distance2(local) == 0;
}

bool Solid::overlaps(const Solid& other) const {
    Convex whole{convexShape(), pose};
    bool found = false;
    // The visit cannot be ended early, so `found ||` skips the costly test for the remaining
    // parts. Touching, at distance 0, counts as overlap.
    other.eachConvex(region(), [&](const Convex& part) { found = found || whole.gapTo(part).distance <= 0; });
    return found;
}

// The region is ignored here, so a caller may be handed a solid that lies outside it.
void Solid::eachConvex(const Region&, const std::function<void(const Convex&)>& visit) const {
    visit({convexShape(), pose});
}

void Solid::addSurfaceTo(Triangles& triangles) const {
    // Bits 0, 1 and 2 of a corner's number choose its x, y and z.
    static constexpr std::uint32_t faces[][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 4, 6, 2},
                                                 {1, 3, 7, 5}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    Region box;
    // Measured in the solid's own space, so that the box turns with the solid.
    exactShape().getAabb(btTransform::getIdentity(), box.min, box.max);
    // Indices count on from the vertices already there, so several solids can share one list.
    auto first = static_cast<std::uint32_t>(triangles.vertices.size());
    for (int corner = 0; corner < 8; ++corner) {
        btVector3 point;
        // Corner 5 is 101 in binary: greatest x, least y, greatest z.
        for (int axis = 0; axis < 3; ++axis) point[axis] = (corner >> axis & 1) ? box.max[axis] : box.min[axis];
        triangles.vertices.push_back(fromBullet(pose * point));
    }
    // Each face becomes two triangles, both counter-clockwise when seen from outside; reordering
    // its corners could turn them inwards.
    for (const auto& face : faces)
        for (int corner : {0, 1, 2, 0, 2, 3}) triangles.indices.push_back(first + face[corner]);
}

}  // namespace engine::physics
