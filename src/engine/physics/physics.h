#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layer.h"

// Questions about the colliders that are switched on, where their objects stand at the moment of asking.
namespace engine {

inline const Vec3 gravity{0, -9.81f, 0};

enum class Triggers { Hit, Ignore };

struct RayHit {
    Collider* collider = nullptr;  ///< Never null in a hit.
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    /// The object of the collider's body, or else its own.
    Object& object() const;
};

/// The nearest hit. A box, sphere or capsule in which the ray starts is not hit.
std::optional<RayHit> castRay(const Ray& ray, float maxDistance = infinity, LayerMask layers = {},
                              Triggers triggers = Triggers::Hit);
std::optional<RayHit> castLine(Vec3 from, Vec3 to, LayerMask layers = {}, Triggers triggers = Triggers::Hit);
/// What the sphere overlaps at the start is not hit. `distance` is how far its centre got.
std::optional<RayHit> castSphere(const Ray& ray, float radius, float maxDistance = infinity, LayerMask layers = {},
                                 Triggers triggers = Triggers::Hit);
/// In the order in which they were switched on.
std::vector<Collider*> overlapSphere(Vec3 centre, float radius, LayerMask layers = {},
                                     Triggers triggers = Triggers::Hit);

void registerPhysicsTypes();

}  // namespace engine
