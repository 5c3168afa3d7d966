#pragma once

#include "engine/physics/collider_shape.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

namespace physics {
class ColliderIndex;
struct ColliderState;
}  // namespace physics

/// A solid or a trigger volume that follows its object's pose and scale. It belongs to the nearest body on or above
/// its object; without one it stands firm. Its settings are read when it is switched on.
class Collider : public Component {
public:
    bool trigger = false;  ///< It stops nothing and reports what enters it.
    float friction = 0.6f;
    float bounciness = 0;  ///< From 0 to 1. A contact takes the mean of its two colliders' values, as for friction.

    RigidBody* body() const;
    /// `point` itself when it is inside a box, sphere or capsule. These also answer while it is switched off.
    Vec3 closestPoint(Vec3 point) const;
    Bounds bounds() const;
    void addSurfaceTo(Triangles& worldTriangles) const;

    virtual std::vector<ColliderShape> shapes() const = 0;
    /// Whether it sets off trigger volumes.
    virtual bool roams() const { return body() != nullptr; }

    static void describe(Type<Collider>& type);

protected:
    friend class physics::ColliderIndex;

    void onEnable() override;
    void onDisable() override;

    physics::ColliderState* state = nullptr;  ///< While it is switched on.
};

class BoxCollider : public Collider {
public:
    Vec3 size;  ///< Left at zero, it fits about what the object's renderer draws, or else is a cube of side 1.
    Vec3 centre;

    std::vector<ColliderShape> shapes() const override;
    static void describe(Type<BoxCollider>& type);
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Vec3 centre;

    std::vector<ColliderShape> shapes() const override;
    static void describe(Type<SphereCollider>& type);
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    float height = 2;  ///< With both round ends.
    Axis axis = Axis::Y;
    Vec3 centre;

    std::vector<ColliderShape> shapes() const override;
    static void describe(Type<CapsuleCollider>& type);
};

}  // namespace engine
