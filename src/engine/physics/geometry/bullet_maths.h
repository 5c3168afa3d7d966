/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, and gives the
 * boxes that limit a search to what a shape can reach.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/maths.h"

// Both sides turn vectors by the same formulas, so handedness needs no conversion.
namespace engine::physics {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion toBullet(Quat q) {
    // Bullet takes w last, while Quat takes it first. Normalizing removes the rounding that builds
    // up in a rotation.
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}

inline btTransform toBullet(Vec3 position, Quat rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

inline Vec3 fromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

inline Quat fromBullet(const btQuaternion& q) {
    return Quat(static_cast<float>(q.w()), Vec3(q.x(), q.y(), q.z()));
}

inline const btVector3 zeroVector{0, 0, 0};
inline const btVector3 upVector{0, 1, 0};

/// A box along the axes.
struct Region {
    btVector3 min = zeroVector;
    btVector3 max = zeroVector;

    static Region around(const btVector3& point, double reach) { return Region{point, point}.grown(reach); }

    Region grown(double by) const { return {min - btVector3(by, by, by), max + btVector3(by, by, by)}; }

    Region sweptBy(const btVector3& motion) const {
        Region swept = *this;
        // Each bound moves only outwards, so the box covers start and end: 0 to 1 moved by 2
        // becomes 0 to 3.
        swept.min.setMin(min + motion);
        swept.max.setMax(max + motion);
        return swept;
    }
};

}  // namespace engine::physics
