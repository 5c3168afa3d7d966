/*
 * Applies timed pushes to a body, restores recorded poses and removes spent effects. A cue
 * schedules the impulse and, if wanted, a routine that pulls once per physics step until its time
 * is up or it is stopped. Poses are recorded on waking and written back on disabling, through
 * lists that share one index.
 */
#include "behaviours/motion/pushes.h"

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"

using namespace engine;

void InitForce::onWake() {
    if (!rb) rb = object().component<RigidBody>();
}

void InitForce::onCue() {
    callAfter("kick", delay);
    if (useGravity) callAfter("applyGravity", delay);
}

Vec3 InitForce::inWorld(Vec3 direction, bool relative) const {
    // The rotation is read at each call, so a relative pull turns with the body while it lasts.
    return relative ? rb->object().rotation() * direction : direction;
}

void InitForce::kick() {
    if (!rb) return;
    rb->addForce(inWorld(forceIntensity * forceDir, relativeForce), Push::Impulse);
    rb->addTorque(inWorld(torqueIntensity * torqueDir, relativeTorque), Push::Impulse);
    if (disableAfterTrig) setEnabled(false);
}

void InitForce::applyGravity() {
    if (!rb) return;
    // A second call restarts the pull instead of adding another on top of it.
    stop("gravity");
    start("gravity", gravity());
}

Routine InitForce::gravity() {
    if (gravityTime > 0) timeElapsed = 0;
    gravityIsOn = true;
    // Clearing `gravityIsOn` from elsewhere ends the loop at its next check, and the code after
    // the loop still runs.
    while (gravityIsOn) {
        rb->addForce(inWorld(gravityIntensity * gravityDir, relativeGravity), Push::Acceleration);
        co_await physicsStep();
        if (gravityTime <= 0) continue;
        timeElapsed += physicsStepTime;
        // The limit itself does not end the pull: with a limit of 1 and steps of 0.25, the sum
        // must reach 1.25, which takes five pushes.
        if (timeElapsed > gravityTime) gravityIsOn = false;
    }
    if (sendTrigAfterTime) triggerEach(triggerTargets);
    co_await nextFrame();
    if (disableAfterTrig) setEnabled(false);
}

void InitForce::stopGravity() {
    gravityIsOn = false;
    // This ends the routine before its last lines, so no triggers are sent and the disabling has
    // to be repeated here.
    stop("gravity");
    if (disableAfterTrig) setEnabled(false);
}

void InitForce::describe(Type<InitForce>& type) {
    using T = InitForce;
    type.members<&T::runOnEnable, &T::runOnTrigger, &T::disableAfterTrig, &T::delay, &T::rb, &T::forceDir,
                 &T::relativeForce, &T::forceIntensity, &T::torqueDir, &T::relativeTorque, &T::torqueIntensity,
                 &T::useGravity, &T::gravityIsOn, &T::gravityDir, &T::relativeGravity, &T::gravityIntensity,
                 &T::gravityTime, &T::sendTrigAfterTime, &T::triggerTargets, &T::timeElapsed, &T::Trigger_Verb,
                 &T::kick, &T::applyGravity, &T::stopGravity>();
}

void InitTransform::onWake() {
    if (getAllChildrens) {
        transforms.clear();
        rb.clear();
        gather(object());
    }
    // Empty entries get a slot too, which keeps position `i` in all three lists about the same
    // object.
    initPos.assign(transforms.size(), Vec3());
    initRot.assign(transforms.size(), Quat());
    for (int i = 0; i < transforms.count(); ++i) {
        if (!transforms[i]) continue;
        initPos[i] = globalPos ? transforms[i]->position() : transforms[i]->localPosition();
        initRot[i] = globalRot ? transforms[i]->rotation() : transforms[i]->localRotation();
    }
}

void InitTransform::gather(Object& branch) {
    transforms.push_back(branch);
    // Objects without a body are passed over, so indices in `rb` do not match those in
    // `transforms`.
    if (auto* body = branch.component<RigidBody>()) rb.push_back(body);
    for (Object* child : branch.children()) {
        // An inactive child is left out with everything below it, even active objects.
        if (child->active()) gather(*child);
    }
}

void InitTransform::onDisable() {
    for (const Ref<RigidBody>& body : rb) {
        // Bodies are stopped whatever `resetTo` says, including `None`.
        if (resetRB && body) body->velocity = body->angularVelocity = Vec3();
    }
    for (int i = 0; i < transforms.count(); ++i) {
        if (!transforms[i]) continue;
        if (resetTo == resetMode::Initial) place(*transforms[i], initPos[i], initRot[i]);
        if (resetTo == resetMode::Zero) place(*transforms[i], Vec3(), Quat());
    }
}

void InitTransform::place(Object& placed, Vec3 position, Quat rotation) const {
    // The flags must be as they were on waking, or a local position would be written back as a
    // world one.
    globalPos ? placed.setPosition(position) : placed.setLocalPosition(position);
    globalRot ? placed.setRotation(rotation) : placed.setLocalRotation(rotation);
}

void InitTransform::describe(Type<InitTransform>& type) {
    using T = InitTransform;
    type.members<&T::runInEditor, &T::initPos, &T::initRot, &T::resetTo, &T::globalPos, &T::globalRot,
                 &T::getAllChildrens, &T::transforms, &T::resetRB, &T::rb>();
}

void SelfDestructParticle::onFrame() {
    // Without an emitter the object is only switched off, not destroyed.
    if (!particle) return object().setActive(false);
    if (!particle->playing()) object().destroy();
}

void SelfDestructParticle::describe(Type<SelfDestructParticle>& type) {
    type.members<&SelfDestructParticle::particle>();
}
