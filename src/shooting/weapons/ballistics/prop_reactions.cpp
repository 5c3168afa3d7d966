/*
 * Lets props react to projectiles, which they recognise by the tag of the object that touches
 * them. SoundingProp picks the audio source and pitch for HitSnd and BulletPass, while
 * TorqueBullet is silent and turns the momentum of a hit into extra spin or swing. HitSnd works in
 * a fixed order: message, sound and switched objects come with each accepted hit, the flash and
 * the explosion need enough energy, and the projectile is ended last.
 */
#include "shooting/weapons/ballistics/prop_reactions.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "shell/feedback/console_msg.h"
#include "shooting/weapons/ballistics/bullet.h"
#include "shooting/weapons/shell_services.h"

using namespace engine;

namespace {

constexpr float randomPitch = -1;
constexpr float greatestPitchDrop = 0.015f;
constexpr float blastShareOfOthers = 0.1f;
constexpr float blastLift = 3;  // Metres.

// Half the mass times the speed squared: 0.01 kg at 300 m/s gives 450 J. A contact without a body
// counts as 0 J, which still meets a joulesToActivate of 0.
float joulesOf(const Contact& contact) {
    return contact.body ? 0.5f * contact.body->mass * glm::dot(contact.relativeVelocity, contact.relativeVelocity) : 0;
}

/// Zero for a vector that is too short to trust.
Vec3 directionOf(Vec3 vector) {
    constexpr float shortest = 0.00001f;
    return glm::length(vector) > shortest ? glm::normalize(vector) : Vec3(0);
}

}  // namespace

void SoundingProp::onWake() {
    if (playOnObj && !audioSource) audioSource = object().component<AudioSource>();
}

void SoundingProp::playSnd(const AudioClipRef& clip) {
    if (!clip) return;
    if (!playOnObj || !audioSource) return playOnHub(clip);
    // Draws a pitch between 0.985 and 1, so that repeated hits do not sound identical. A sound
    // that goes to the hub gets no pitch from here.
    if (pitch == randomPitch) audioSource->pitch = 1 + randomFloat(-greatestPitchDrop, 0);
    if (pitch > 0) audioSource->pitch = pitch;
    audioSource->playOnce(clip);
}

void SoundingProp::describe(Type<SoundingProp>& type) {
    using T = SoundingProp;
    type.members<&T::tagString, &T::playOnObj, &T::audioSource, &T::pitch, &T::playSnd>();
}

void HitSnd::onWake() {
    // This override replaces the base's, so the audio source is only looked up if the base is
    // called here.
    SoundingProp::onWake();
    // Without a body there is no explosion, so doExploForce has to be on by now unless rb is set
    // by other means.
    if (doExploForce && !rb) rb = object().component<RigidBody>();
}

void HitSnd::onContact(const Contact& contact) {
    if (!isActive || contact.object.tag != tagString) return;
    if (showMsg) Console_Msg::showMsg(msgString, Narrator::Plain, msgTime);
    playSnd(hitSND);
    if (EnableOnHit) {
        for (const Ref<Object>& each : enableObjs) each->setActive(true);
    }
    if (joulesOf(contact) >= joulesToActivate) {
        const Vec3 centre = impactPoint ? contact.point : object().position();
        if (createFlash && flashTemplate) flashTemplate->instantiate(centre, object().rotation(), &object());
        if (doExploForce && rb) explode(centre);
    }
    // With a ricochetProb of 0.25, a draw of 0.6 ends the projectile and a draw of 0.1 spares it.
    // The test for 1 makes the end certain, whatever the draw.
    if (noRicochet && (ricochetProb >= 1 || ricochetProb < randomFloat())) endProjectile(contact.object);
}

void HitSnd::explode(Vec3 centre) {
    playSnd(exploSND);
    for (Collider* collider : overlapSphere(object().position(), radius)) {
        if (RigidBody* body = collider->body()) {
            body->addExplosionForce(rb == body ? power : power * blastShareOfOthers, centre, radius, blastLift);
        }
        // The clip doubles as a switch: while hitPlayerSND is empty, the blast does not call
        // hurtPlayer.
        if (hitPlayerSND && collider->object().tag == Tag::Player) hurtPlayer(hitPlayerSND);
    }
}

void HitSnd::endProjectile(Object& projectile) const {
    // The miss has to be counted while the bullet still exists. Projectiles without a Bullet are
    // just destroyed.
    if (Bullet* bullet = projectile.component<Bullet>()) bullet->countMiss();
    projectile.destroy();
}

void HitSnd::onJointBreak() {
    if (isActive) playSnd(breakSND);
}

void HitSnd::describe(Type<HitSnd>& type) {
    using T = HitSnd;
    type.base<SoundingProp>();
    type.members<&T::isActive, &T::hitSND, &T::breakSND, &T::showMsg, &T::msgString, &T::msgTime, &T::EnableOnHit,
                 &T::enableObjs, &T::joulesToActivate, &T::impactPoint, &T::createFlash, &T::flashTemplate,
                 &T::doExploForce, &T::rb, &T::power, &T::radius, &T::exploSND, &T::hitPlayerSND, &T::noRicochet,
                 &T::ricochetProb>();
}

void BulletPass::onTriggerEnter(Collider& other) {
    logInfo("trigger check");
    if (other.object().tag != tagString) return;
    logInfo("BulletPass");
    RigidBody* body = other.object().component<RigidBody>();
    if (!body) return;
    // Applied once per entry: with a loss of 0.5, 340 m/s becomes 170, and a second volume makes
    // it 85.
    body->velocity *= 1 - velLossCoef;
    playSnd(passSND);
}

void BulletPass::describe(Type<BulletPass>& type) {
    type.base<SoundingProp>().members<&BulletPass::velLossCoef, &BulletPass::passSND>();
}

void TorqueBullet::onStart() {
    if (!rb) rb = object().component<RigidBody>();
}

void TorqueBullet::onContact(const Contact& contact) {
    if (!isActive || !rb || !contact.body || contact.object.tag != tagString) return;
    const Vec3 velocity = contact.relativeVelocity;
    const Vec3 centre = autoCG ? rb->centreOfMass() : rb->object().position();
    const Vec3 lever = contact.point - (customPivot ? customPivot->position() : centre);
    // Lever times momentum, divided by the prop's mass: 0.5 m, 0.01 kg at 300 m/s and a prop of 2
    // kg give 0.5 * 3 / 2 = 0.75 at a coefficient of 1.
    const float strength = intensityCoef * glm::length(lever) * contact.body->mass * glm::length(velocity) / rb->mass;

    if (customPivot) {
        // With a pivot the lever only sets the strength; the push itself lands on the centre,
        // along the projectile's relative velocity.
        rb->addForceAt(directionOf(velocity) * strength, centre, Push::Impulse);
    } else {
        // A hit aimed straight through the centre has a cross product of zero, and directionOf
        // then yields no spin.
        rb->addTorque(directionOf(glm::cross(lever, velocity)) * strength, Push::Impulse);
    }
}

void TorqueBullet::describe(Type<TorqueBullet>& type) {
    using T = TorqueBullet;
    type.members<&T::tagString, &T::isActive, &T::intensityCoef, &T::rb, &T::autoCG, &T::customPivot>();
}
