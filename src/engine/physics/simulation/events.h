#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "engine/scene/world.h"

namespace engine::physics {

/// Calls `action` for each component of an active object that is a `Listener`, in listed order.
template <class Listener, class Action>
void tell(Object& object, std::string_view what, const Action& action) {
    // Handlers may add components, so the list is read afresh each time.
    for (std::size_t i = 0; object.alive() && object.activeInHierarchy() && i < object.components().size(); ++i) {
        Component* component = object.components()[i];
        if (auto* listener = dynamic_cast<Listener*>(component)) guarded(*component, what, [&] { action(*listener); });
    }
}

/// Events are gathered first and delivered afterwards, since a handler may change or destroy anything.
struct ContactEvent {
    Ref<Collider> first;  ///< Hears first.
    Ref<Collider> second;
    Vec3 point;
    Vec3 normal;            ///< Out of the first.
    Vec3 relativeVelocity;  ///< The second's less the first's.

    void deliver() const;
};

struct TriggerEvent {
    Ref<Collider> volume;
    Ref<Collider> visitor;
    bool entered = true;

    void deliver() const;
};

/// The object of the collider's body, or else its own.
Object& carrierOf(const Collider& collider);

}  // namespace engine::physics
