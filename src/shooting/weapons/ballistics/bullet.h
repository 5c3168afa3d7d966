#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class MeshRenderer;
class TrailRenderer;
}  // namespace engine

/// A projectile. Its object is tagged "WepProjectile" and has a body and a collider.
class Bullet : public engine::Component, public engine::ContactListener {
public:
    static inline bool showTrail = false;

    engine::Ref<engine::RigidBody> bulletRB;   ///< The object's own when empty.
    engine::Ref<engine::TrailRenderer> trail;  ///< Likewise.
    engine::Ref<engine::MeshRenderer> meshTracer;
    bool alwaysShowTracer = false;
    engine::Ref<engine::AudioSource> bulletSource;  ///< Plays the ricochet.
    engine::AudioClipRef playerHitSnd;
    std::string caliberNamer;

    float startVel = 10;      ///< Metres a second.
    float velSpam = 50;       ///< It ends below this speed.
    float variation = 0.05f;  ///< The speed's relative spread; the mass has a fifth of it.
    float lifeSpam = 3;       ///< Seconds; no limit at 0 or less.

    float ricochetAng = 45;  ///< No ricochets when this or the next is 0 or less.
    float ricochetProb = 0.5f;
    float impactVelDump = 0.65f;  ///< The share of its speed that a ricochet keeps.

    // The wobble: a sideways force that circles the flight path.
    bool casualMode = false;      ///< No wobble.
    float effectRange = 100;      ///< It reaches full strength within half this many metres.
    float aCoef = 1;              ///< Newtons, of which each step draws up to half. Launch adds -0.25 to 0.1.
    float wCoef = -10;            ///< Turns a second.
    float fCoef = 0, fCoefB = 0;  ///< The phases to the right and upwards, in radians.

    bool makeHolePool = true;
    engine::TemplateRef impactHole;  ///< Its forward axis points out of the surface.
    float forwardGap = 0.005f;       ///< Metres between the surface and the hole.
    float gapHole = 0.05f;           ///< The hole is sought from this far back along the flight.

    bool ricochet = false;  ///< It has ricocheted or its outcome has been counted: it counts no miss any more.

    /// Counts a miss at the current station, unless `ricochet` says that it is too late for that.
    void countMiss();
    void showTracer();
    void destroyBullet() { object().destroy(); }

    void onContact(const engine::Contact& contact) override;
    static void describe(engine::Type<Bullet>& type);

private:
    void onWake() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;

    void drawWobble();
    void leaveHole(const engine::Contact& contact);
    bool glancesOff(const engine::Contact& contact) const;
    bool deflect();

    float _aCoef = 0;                   ///< The wobble's force in the last step.
    float _wCoef = -10, _wCoefB = -10;  ///< Radians a second.
    float straightZone = 1;             ///< Seconds until the wobble has its full strength.
    float initVelSquare = 0;
    float t = 0;              ///< Physics time before the wobble began.
    float fixedLifeTime = 0;  ///< Physics time since.
    float lifeTime = 0;
};
