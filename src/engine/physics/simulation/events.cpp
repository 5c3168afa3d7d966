/*
 * Turns gathered contact and trigger events into handler calls. Each delivery first checks that
 * both colliders still take part, since handlers of earlier events may have changed that. It then
 * tells the listeners on each collider's own object and, where that is another object, on the one
 * that carries its body.
 */
#include "engine/physics/simulation/events.h"

#include "engine/physics/rigid_body.h"

namespace engine::physics {
namespace {

bool takesPart(const Ref<Collider>& collider) {
    return collider && collider->activeAndEnabled() && !collider->object().doomed();
}

template <class Listener, class Action>
void tellOwners(Collider& collider, std::string_view what, const Action& action) {
    // Handlers told earlier in the same delivery may have destroyed this collider.
    if (!collider.alive()) return;
    Object& carrier = carrierOf(collider);
    tell<Listener>(collider.object(), what, action);
    if (&carrier != &collider.object()) tell<Listener>(carrier, what, action);
}

}  // namespace

Object& carrierOf(const Collider& collider) {
    RigidBody* body = collider.body();
    return body ? body->object() : collider.object();
}

void ContactEvent::deliver() const {
    if (!takesPart(first) || !takesPart(second)) return;
    // Each side hears about the other, so `forFirst` describes the second collider. If the second
    // comes at (0, -3, 0) towards a resting first, the first hears (0, -3, 0) and the second (0,
    // 3, 0).
    Contact forFirst{*second, second->body(), carrierOf(*second), point, -normal, relativeVelocity};
    Contact forSecond{*first, first->body(), carrierOf(*first), point, normal, -relativeVelocity};
    tellOwners<ContactListener>(forSecond.collider, "onContact", [&](auto& listener) { listener.onContact(forFirst); });
    tellOwners<ContactListener>(forFirst.collider, "onContact", [&](auto& listener) { listener.onContact(forSecond); });
}

void TriggerEvent::deliver() const {
    if (!takesPart(volume) || !takesPart(visitor)) return;
    auto tellAbout = [&](Collider& own, Collider& other) {
        tellOwners<TriggerListener>(own, entered ? "onTriggerEnter" : "onTriggerExit", [&](auto& listener) {
            entered ? listener.onTriggerEnter(other) : listener.onTriggerExit(other);
        });
    };
    Collider &host = *volume, &guest = *visitor;
    tellAbout(host, guest);
    tellAbout(guest, host);
}

}  // namespace engine::physics
