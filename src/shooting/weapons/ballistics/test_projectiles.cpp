/*
 * Moves two trial projectiles, one by forces on its body and one by shifting its object directly
 * each frame. Missile takes the key in onFrame and burns its fuel in onPhysicsStep, with ignition
 * as the link between them.
 */
#include "shooting/weapons/ballistics/test_projectiles.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"

using namespace engine;

void Missile::onWake() {
    if (!missileRB) missileRB = object().component<RigidBody>();
}

void Missile::onFrame() {
    constexpr float launchSpeed = 5;
    if (ignition && gameTime() - startTime > lifeSpam) object().destroy();
    if (!input::pressed(Key::J)) return;

    // A second press cuts the thrust and suspends the lifetime check. Igniting again restarts the
    // clock and resets the velocity, but does not refill the fuel.
    ignition = !ignition;
    if (!ignition) return;
    startTime = gameTime();
    missileRB->velocity = object().forward() * launchSpeed;
}

void Missile::onPhysicsStep() {
    constexpr float torque = 10;
    // Out of fuel it coasts with ignition still on, so its lifetime keeps running.
    if (!ignition || fuel <= 0) return;
    missileRB->addLocalForce(worldForward * thrust);
    missileRB->addLocalTorque((worldForward + worldRight) * torque);
    --fuel;
}

void Missile::describe(Type<Missile>& type) {
    using T = Missile;
    type.members<&T::missileRB, &T::thrust, &T::fuel, &T::lifeSpam, &T::ignition>();
}

void BulletTest::onFrame() {
    constexpr float speed = 340, turnsPerSecond = 10;
    lifeTime += frameTime();
    logInfo("{}", formatNumber(frameTime() * frameTime()));
    const double phase = gameTime() * turnsPerSecond * 2 * pi;
    object().translate(Vec3(std::cos(phase), std::sin(phase), frameTime() * speed));
}

void BulletTest::describe(Type<BulletTest>& type) {
    type.members<&BulletTest::lifeTime>();
}
