#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// A flat shape in the world's x and y: a parallelogram, or a circle when it has a radius.
struct Outline2D {
    Vec2 centre;
    Vec2 halfRight;
    Vec2 halfUp;
    float radius = 0;

    bool contains(Vec2 point) const;
    /// Shapes that only touch do not overlap.
    bool overlaps(const Outline2D& other) const;
    /// How far it reaches from its centre along a direction of length 1.
    float reach(Vec2 direction) const;
    bool operator==(const Outline2D&) const = default;
};

/// A flat area that the pointer can find and that reports overlaps with others, whatever their depth. It is turned
/// and scaled with its object, and stops nothing.
class Collider2D : public Component {
public:
    Vec2 centre;
    int contactOrder = 0;  ///< Of two that overlap, the one with the lower number hears first.

    virtual Outline2D outline() const = 0;

    static void describe(Type<Collider2D>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1};

    Outline2D outline() const override;
    static void describe(Type<BoxCollider2D>& type);
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Outline2D outline() const override;
    static void describe(Type<CircleCollider2D>& type);
};

struct Hit2D {
    Collider2D* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

/// In the order in which they were switched on.
std::vector<Collider2D*> colliders2DAt(Vec2 worldPoint, LayerMask layers = {});
/// Meets each collider at its object's depth. The nearest comes first.
std::vector<Hit2D> castRay2D(const Ray& ray, float maxDistance = infinity, LayerMask layers = {});

}  // namespace engine
