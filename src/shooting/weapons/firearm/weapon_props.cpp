/*
 * Plays a muzzle flash, throws out a spent case and hands a weapon lying in the scene to the
 * player. The three work apart from each other: flash and case run on their own time, while the
 * pickup waits for one of its triggers and then calls getWeapon().
 */
#include "shooting/weapons/firearm/weapon_props.h"

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "shell/game/control_0.h"
#include "shooting/weapons/player/player_fps.h"

using namespace engine;

void Muzzle::run() {
    constexpr int roll = 45, rollSpread = 30;
    if (createFlash && flashTemplate) flashTemplate->instantiate(object().position(), object().rotation(), &object());
    if (flashSprites) {
        // Each roll goes on from the last by 45 degrees, give or take up to 30, so two flashes in
        // a row look different.
        flashSprites->setLocalEuler({0, 0, flashSprites->localEuler().z + roll + randomInt(-rollSpread, rollSpread)});
        flashSprites->setActive(true);
    }
    // A timer left from the previous shot would cut this flash short.
    stopAllRoutines();
    start("muzzleFlash", muzzleFlash());
}

void Muzzle::ResetMuzzle() {
    if (flashSprites) flashSprites->setActive(false);
    run();
}

Routine Muzzle::muzzleFlash() {
    co_await nextFrame();
    co_await seconds(timeFlash);
    co_await nextFrame();
    object().setActive(false);
}

void Muzzle::describe(Type<Muzzle>& type) {
    using T = Muzzle;
    type.members<&T::flashSprites, &T::timeFlash, &T::createFlash, &T::flashTemplate, &T::run, &T::ResetMuzzle>();
}

void Capsule::onWake() {
    if (!bulletRB) bulletRB = object().component<RigidBody>();
}

void Capsule::onStart() {
    constexpr float fastestSpin = 50;  // Radians a second.
    lifeTime = 0;
    bulletRB->velocity = object().up() * upVel * (1 + randomFloat(0, randomFactor));
    bulletRB->maxAngularVelocity = fastestSpin;
    // With a randomFactor of 1 and an angVel of 30 this gives from -30 to 90, so a case may spin
    // backwards, and the cap of 50 cuts the top.
    bulletRB->angularVelocity = object().forward() * angVel * (1 + 2 * randomFloat(-randomFactor, randomFactor));
}

void Capsule::onFrame() {
    lifeTime += frameTime();
    if (lifeSpam > 0 && lifeTime >= lifeSpam) object().destroy();
}

void Capsule::describe(Type<Capsule>& type) {
    using T = Capsule;
    type.members<&T::bulletRB, &T::upVel, &T::angVel, &T::randomFactor, &T::lifeSpam, &T::lifeTime>();
}

void Obj_Weapon::onEnable() {
    if (runOnEnable) getWeapon();
}

void Obj_Weapon::triggerScript() {
    if (runTriggerScript) getWeapon();
}

void Obj_Weapon::Trigger_Verb() {
    if (runOnTrigger) getWeapon();
}

void Obj_Weapon::getWeapon() {
    // Without a selected player the object stays on and can be tried again.
    if (!Player_FPS::selectedPlayer) return;
    Player_FPS::selectedPlayer->changeWeapon(weaponTemplate, true);
    Control_0::instance->lockCursor(false);
    object().setActive(false);
}

void Obj_Weapon::describe(Type<Obj_Weapon>& type) {
    using T = Obj_Weapon;
    type.members<&T::weaponTemplate, &T::runOnEnable, &T::runOnTrigger, &T::runTriggerScript, &T::triggerScript,
                 &T::Trigger_Verb, &T::run, &T::getWeapon>();
}
