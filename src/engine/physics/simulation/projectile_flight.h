#pragma once

#include "engine/physics/simulation/body_state.h"
#include "engine/physics/simulation/collider_index.h"
#include "engine/physics/simulation/events.h"

namespace engine::physics {

struct FlightEvents {
    std::vector<TriggerEvent> volumes;  ///< In the order in which it reached them.
    std::optional<ContactEvent> contact;
};

/// Takes a prepared projectile through one step with a single ray. Its step ends where it hits something, and it
/// flies on from there with the velocity of the bounce.
FlightEvents flyProjectile(BodyState& projectile, const ColliderIndex& index);

}  // namespace engine::physics
