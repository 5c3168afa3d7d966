/*
 * Flies a bullet as a rigid body and settles what follows from its contacts. `onStart` gives it
 * speed and spread, `onPhysicsStep` pushes it sideways into a wobble, `onFrame` ends flights that
 * last too long or get too slow, and `onContact` chooses between hole, ricochet and end. The flag
 * `ricochet` is set by a glancing hit and by a counted miss alike, so a bullet adds at most one
 * miss, and none after it has glanced off.
 */
#include "shooting/weapons/ballistics/bullet.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "shooting/weapons/ballistics/bullet_holes.h"
#include "shooting/weapons/shell_services.h"
#include "shooting/weapons/targets/target_count.h"

using namespace engine;

namespace {

constexpr float tracerDelay = 0.025f;  // Seconds; any sooner it would fill the view.
// With a `variation` of 0.05 the speed varies by up to 5 per cent and the mass by up to 1.
constexpr float massShareOfVariation = 0.2f;
constexpr float longestStraightStretch = 5000;  // Metres.
constexpr float slowestWithDirection = 0.00001f;
constexpr float slowestRicochet = 100;  // Metres a second.
constexpr float tumblingWobble = 2, tumblingDrag = 2;
constexpr float headOnRicochetBias = 1.25f;

/// A collider without a tag of its own has its body's.
const std::string& tagOfSurface(const Contact& contact) {
    const std::string& own = contact.collider.object().tag;
    return own.empty() ? contact.object.tag : own;
}

}  // namespace

void Bullet::onWake() {
    if (!bulletRB) bulletRB = object().component<RigidBody>();
    if (!trail) trail = object().component<TrailRenderer>();
}

void Bullet::onStart() {
    t = lifeTime = fixedLifeTime = 0;
    if (meshTracer) {
        meshTracer->setEnabled(alwaysShowTracer);
        if (!alwaysShowTracer) callLater("showTracer", tracerDelay);
    }
    if (showTrail && trail) trail->setEnabled(true);

    bulletRB->velocity = object().forward() * startVel * (1 + randomFloat(-variation, variation));
    // Taken from the nominal speed, not the varied one, so the fade in `onPhysicsStep` starts near
    // 1 rather than exactly there.
    initVelSquare = startVel * startVel;
    bulletRB->mass *= 1 + randomFloat(-variation, variation) * massShareOfVariation;
    if (casualMode) {
        aCoef = fCoef = fCoefB = _wCoef = _wCoefB = straightZone = 0;
    } else {
        drawWobble();
    }
}

/// No two shots wobble alike.
void Bullet::drawWobble() {
    aCoef += randomFloat(-0.25f, 0.1f);
    _aCoef = aCoef;
    // `wCoef` is in turns a second; the factor makes it radians.
    _wCoef = _wCoefB = (wCoef + randomFloat(-2, 2)) * 2 * pi;
    const float stretch = effectRange * 0.5f * randomFloat(0.75f, 1);
    // A distance turned into a time: 50 metres at 500 metres a second give 0.1 seconds. The lower
    // bound keeps it above zero, since `onPhysicsStep` divides by it.
    straightZone = clamp(stretch, physicsStepTime, longestStraightStretch) / startVel;
}

void Bullet::showTracer() {
    if (meshTracer) meshTracer->setEnabled(true);
}

void Bullet::onPhysicsStep() {
    // Lets the first two steps pass without a push, as `t` is 0 and then one step. In casual mode
    // it returns at every step, before the division by a `straightZone` of 0.
    if (casualMode || t <= physicsStepTime) {
        t += physicsStepTime;
        return;
    }
    fixedLifeTime += physicsStepTime;
    const Vec3 velocity = bulletRB->velocity;
    const float fade = glm::dot(velocity, velocity) / initVelSquare;
    // The push grows from nothing to its full range over `straightZone` and fades with the square
    // of the speed: at half speed a quarter is left.
    _aCoef = clamp01(fixedLifeTime / straightZone) * randomFloat(0, 0.5f) * aCoef * fade;
    bulletRB->addLocalForce(
        _aCoef * Vec3(std::cos(fCoef + _wCoef * fixedLifeTime), std::sin(fCoefB + _wCoefB * fixedLifeTime), 0));
    // Keeps the nose along the path, which `leaveHole` relies on. A bullet almost at rest has no
    // direction to turn to.
    if (glm::length(velocity) > slowestWithDirection) object().setRotation(lookRotation(velocity));
}

void Bullet::onFrame() {
    lifeTime += frameTime();
    // A `lifeSpam` of 0 sets no time limit.
    if ((lifeSpam > 0 && lifeTime >= lifeSpam) || glm::length(bulletRB->velocity) < velSpam) {
        countMiss();
        destroyBullet();
    }
}

void Bullet::countMiss() {
    if (ricochet) return;
    ricochet = true;
    TargetCount::addMiss(false);
}

void Bullet::onContact(const Contact& contact) {
    const std::string& tag = tagOfSurface(contact);
    if (tag == Tag::Target) {
        // Without the pool a target gets no hole from here. No miss is counted in either case.
        if (makeHolePool) leaveHole(contact);
        return destroyBullet();
    }
    if (tag == Tag::Player) {
        hurtPlayer(playerHitSnd);
        return logInfo("Hit Player!! Verify for problems...");
    }

    leaveHole(contact);
    // The order matters: `deflect` slows the bullet, so it must run after the tag and the angle
    // have allowed a ricochet. If it returns false, the bullet ends here like any other.
    if (tag != Tag::NoRicochet && glancesOff(contact) && deflect()) return;
    if (tag != Tag::TargetRicochet) countMiss();
    destroyBullet();
}

void Bullet::leaveHole(const Contact& contact) {
    if (!impactHole) return;
    // Steps back against the flight first, so that the nearest point is sought from the side the
    // bullet came from.
    const Vec3 onSurface = contact.collider.closestPoint(contact.point - object().forward() * gapHole);
    // Lifted off along the normal, so the hole does not lie in the same plane as the surface.
    const Vec3 place = onSurface + contact.normal * forwardGap;
    const Quat rotation = fromToRotation(worldForward, contact.normal);
    Object& surface = contact.collider.object();

    if (makeHolePool) return BulletHolePool::createHole(place, rotation, surface, impactHole);
    if (const Ref<Object> hole = impactHole->instantiate(place, withRandomRoll(rotation), &surface)) {
        hole->setLocalScale(Vec3(1));
    }
}

bool Bullet::glancesOff(const Contact& contact) const {
    if (ricochetAng <= 0 || ricochetProb <= 0 || randomFloat() < ricochetProb) return false;
    const bool grazing = angleBetween(bulletRB->velocity, contact.normal) >= 90 - ricochetAng;
    return grazing || randomFloat() >= headOnRicochetBias * ricochetProb;
}

/// False when too little speed is left to fly on.
bool Bullet::deflect() {
    // The factor is the share of speed that is kept: at 0.4, 300 metres a second become 120 and
    // the bullet flies on, while 200 become 80 and it ends. At 0 or less the speed, wobble and
    // drag stay as they are.
    if (impactVelDump > 0) {
        bulletRB->velocity *= impactVelDump;
        if (glm::length(bulletRB->velocity) < slowestRicochet) return false;
        aCoef = tumblingWobble;
        // Multiplies at each ricochet, so a second one leaves four times the first drag, whereas
        // the wobble is set to a fixed value.
        bulletRB->drag *= tumblingDrag;
    }
    if (bulletSource) {
        bulletSource->pitch = 1 + randomFloat(-0.125f, 0.3f);
        bulletSource->play();
    }
    ricochet = true;
    return true;
}

void Bullet::describe(Type<Bullet>& type) {
    using T = Bullet;
    type.members<&T::showTrail, &T::bulletRB, &T::trail, &T::meshTracer, &T::alwaysShowTracer, &T::bulletSource,
                 &T::playerHitSnd, &T::caliberNamer, &T::startVel, &T::velSpam, &T::variation, &T::lifeSpam,
                 &T::ricochetAng, &T::ricochetProb, &T::impactVelDump, &T::casualMode, &T::effectRange, &T::aCoef,
                 &T::wCoef, &T::fCoef, &T::fCoefB, &T::makeHolePool, &T::impactHole, &T::forwardGap, &T::gapHole>();
    type.members<&T::ricochet, &T::_aCoef, &T::_wCoef, &T::_wCoefB, &T::straightZone, &T::t, &T::fixedLifeTime,
                 &T::lifeTime, &T::showTracer, &T::destroyBullet>();
}
