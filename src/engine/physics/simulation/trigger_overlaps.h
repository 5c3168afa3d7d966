#pragma once

#include "engine/physics/simulation/collider_index.h"
#include "engine/physics/simulation/events.h"

namespace engine::physics {

/// Works out who has left and entered which trigger volume, looking only at colliders that have changed. Exits come
/// first, so that someone stepping from one volume into the next ends up in the next.
std::vector<TriggerEvent> updateTriggerOverlaps(ColliderIndex& index);

}  // namespace engine::physics
