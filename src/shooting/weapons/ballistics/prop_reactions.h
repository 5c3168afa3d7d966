#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "shooting/weapons/tags.h"

namespace engine {
class AudioSource;
}

/// Something that makes a noise when a projectile meets it.
class SoundingProp : public engine::Component {
public:
    std::string tagString = Tag::Projectile;
    bool playOnObj = true;                         ///< On its own source rather than the hub's.
    engine::Ref<engine::AudioSource> audioSource;  ///< The object's own when empty.
    float pitch = -1;                              ///< -1 varies it a little; 0 leaves the source's.

    void playSnd(const engine::AudioClipRef& clip);

    static void describe(engine::Type<SoundingProp>& type);

protected:
    void onWake() override;
};

/// A prop that answers a hit with a sound, a line, an effect or an explosion.
class HitSnd : public SoundingProp, public engine::ContactListener, public engine::JointListener {
public:
    bool isActive = true;
    engine::AudioClipRef hitSND, breakSND;

    bool showMsg = false;
    std::string msgString = "Hit!";
    float msgTime = 0.75f;

    bool EnableOnHit = false;
    engine::List<engine::Ref<engine::Object>> enableObjs;

    float joulesToActivate = 0;  ///< What the effect and the explosion need.
    bool impactPoint = true;     ///< They happen where it was hit, not at its position.
    bool createFlash = false;
    engine::TemplateRef flashTemplate;
    bool doExploForce = false;
    engine::Ref<engine::RigidBody> rb;  ///< The object's own when empty.
    float power = 10;                   ///< Newtons on the prop itself; other bodies get a tenth.
    float radius = 5;
    engine::AudioClipRef exploSND, hitPlayerSND;

    bool noRicochet = false;  ///< It ends projectiles.
    float ricochetProb = 1;   ///< The chance that one survives all the same; none does at 1.

    void onContact(const engine::Contact& contact) override;
    void onJointBreak() override;
    static void describe(engine::Type<HitSnd>& type);

private:
    void onWake() override;
    void explode(engine::Vec3 centre);
    void endProjectile(engine::Object& projectile) const;
};

/// A trigger volume that slows the projectiles that pass through it.
class BulletPass : public SoundingProp, public engine::TriggerListener {
public:
    float velLossCoef = 0.5f;  ///< The share of the speed that is lost.
    engine::AudioClipRef passSND;

    void onTriggerEnter(engine::Collider& other) override;
    static void describe(engine::Type<BulletPass>& type);
};

/// A prop that a hit spins, or swings about a pivot, by more than the projectile's own push.
class TorqueBullet : public engine::Component, public engine::ContactListener {
public:
    std::string tagString = Tag::Projectile;
    bool isActive = true;
    float intensityCoef = 1;
    engine::Ref<engine::RigidBody> rb;  ///< The object's own when empty.
    bool autoCG = true;                 ///< Levers count from the centre of mass, not from the position.
    engine::Ref<engine::Object> customPivot;

    void onContact(const engine::Contact& contact) override;
    static void describe(engine::Type<TorqueBullet>& type);

private:
    void onStart() override;
};
