/*
 * Owns the states of bodies and hinges and runs them through the stages of a frame. A frame begins
 * by putting smoothed objects back to their settled poses, and after physics they are shown part
 * of the way through the last step. In between, each step moves free bodies, breaks hinges, flies
 * projectiles and updates trigger volumes, in that order. Handlers run between these parts and may
 * change the scene, so lists are copied as references and the index is refreshed before it is used
 * again.
 */
#include "engine/physics/simulation/physics_system.h"

#include "engine/physics/simulation/projectile_flight.h"
#include "engine/physics/simulation/trigger_overlaps.h"
#include "engine/scene/time.h"

namespace engine::physics {

BodyState& PhysicsSystem::add(RigidBody& body) {
    index.regroup(body.object());
    return *bodies.emplace_back(std::make_unique<BodyState>(body, dynamics.world()));
}

HingeState& PhysicsSystem::add(Hinge& hinge) {
    return *hinges.emplace_back(std::make_unique<HingeState>(hinge, dynamics.world()));
}

void PhysicsSystem::remove(ColliderState& collider) {
    // `walkers` holds plain pointers, so the collider must leave it before its state goes.
    if (collider.walk) std::erase(walkers, &collider);
    index.remove(collider);
}

void PhysicsSystem::remove(BodyState& body) {
    // Hinges let go first, because disconnecting still reaches into the body. Its colliders are
    // taken off next, and the state is destroyed last.
    for (const auto& hinge : hinges) hinge->forget(body);
    while (!body.colliders().empty()) index.reset(*body.colliders().back());
    std::erase_if(bodies, [&](const auto& owned) { return owned.get() == &body; });
}

void PhysicsSystem::remove(HingeState& hinge) {
    std::erase_if(hinges, [&](const auto& owned) { return owned.get() == &hinge; });
}

void PhysicsSystem::smoothWalk(ColliderState& collider) {
    collider.walk = std::make_unique<SmoothPose>(collider.collider.object());
    walkers.push_back(&collider);
}

const ColliderIndex& PhysicsSystem::colliders() {
    index.refresh();
    return index;
}

void PhysicsSystem::run(Stage stage) {
    if (stage == Stage::BeginFrame) {
        eachSmoothPose([](SmoothPose& pose) { pose.restore(); });
    } else if (stage == Stage::PhysicsStep) {
        step();
    } else if (stage == Stage::AfterPhysics) {
        float fraction = physicsStepFraction();
        eachSmoothPose([&](SmoothPose& pose) { pose.show(fraction); });
    }
}

void PhysicsSystem::eachSmoothPose(FunctionRef<void(SmoothPose&)> action) {
    for (const auto& body : bodies) action(body->smooth);
    for (ColliderState* walker : walkers) action(*walker->walk);
}

void PhysicsSystem::step() {
    moveFreeBodies();
    breakHinges();
    // Projectiles come after the bodies, so that a hit is reported where its target is seen to be.
    flyProjectiles();
    index.refresh();
    for (const TriggerEvent& event : updateTriggerOverlaps(index)) event.deliver();
    eachSmoothPose([](SmoothPose& pose) { pose.endStep(); });
}

void PhysicsSystem::moveFreeBodies() {
    // All modes are settled before the one refresh, and bodies are prepared before hinges, which
    // build their frames from the bodies' transforms.
    for (const auto& body : bodies) {
        if (body->updateMode()) index.regroup(body->object());
    }
    index.refresh();
    for (const auto& body : bodies) {
        if (body->mode() == BodyState::Mode::Free) body->prepare(index.layers);
    }
    for (const auto& hinge : hinges) hinge->prepare();
    std::vector<ContactEvent> contacts = dynamics.step(bodies, index);
    for (const auto& body : bodies) {
        if (body->simulated()) body->publish();
    }
    // Delivered after every simulated body is published, so handlers see the whole step's result,
    // and no loop over `bodies` is running if they add or remove one.
    for (const ContactEvent& contact : contacts) contact.deliver();
}

void PhysicsSystem::breakHinges() {
    // Gathered first, since switching a hinge off or calling its handlers may change `hinges`. For
    // the same reason each reference is checked again below.
    std::vector<Ref<Hinge>> broken;
    for (const auto& hinge : hinges) {
        if (hinge->overloaded()) broken.push_back(hinge->component);
    }
    for (const Ref<Hinge>& hinge : broken) {
        if (!hinge || hinge->object().doomed()) continue;
        hinge->setEnabled(false);
        tell<JointListener>(hinge->object(), "onJointBreak", [](JointListener& listener) { listener.onJointBreak(); });
    }
}

void PhysicsSystem::flyProjectiles() {
    std::vector<Ref<RigidBody>> projectiles;
    for (const auto& body : bodies) {
        if (body->mode() == BodyState::Mode::Projectile) projectiles.push_back(body->component);
    }
    bool sceneChanged = true;
    for (const Ref<RigidBody>& projectile : projectiles) {
        // Handlers of an earlier projectile may have removed this body or changed its mode, so its
        // state is looked up afresh.
        BodyState* body = BodyState::of(projectile.get());
        if (!body || body->mode() != BodyState::Mode::Projectile || body->object().doomed()) continue;
        if (sceneChanged) index.refresh();
        body->prepare(index.layers);
        FlightEvents events = flyProjectile(*body, index);
        body->publish();
        for (const TriggerEvent& event : events.volumes) event.deliver();
        if (events.contact) events.contact->deliver();
        // Without events no handler has run, and the index still holds. If only the tenth of fifty
        // projectiles causes events, it is refreshed twice: before the first and before the
        // eleventh.
        sceneChanged = events.contact || !events.volumes.empty();
    }
}

}  // namespace engine::physics
