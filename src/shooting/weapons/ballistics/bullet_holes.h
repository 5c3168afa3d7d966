#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "shooting/weapons/tags.h"

/// A hole of the shared pool, in which a new hole takes the place of the oldest.
class BulletHolePool : public engine::Component {
public:
    static inline int poolSize = 200;                                   ///< One more than this may exist.
    static inline engine::List<engine::Ref<BulletHolePool>> holesPool;  ///< The oldest first.

    engine::Ref<engine::Object> impactDust;  ///< Switched on again when the hole is reused.
    float lifeSpam = -1;                     ///< Seconds; it stays when this is below 0.

    static void createHole(engine::Vec3 position, engine::Quat rotation, engine::Object& parent,
                           const engine::TemplateRef& holeTemplate);
    /// Removes every pooled hole and starts a new series at the current station.
    static void clearPool();
    void disableHitHole() { object().setActive(false); }
    void destroyMe() { object().destroy(); }

    static void describe(engine::Type<BulletHolePool>& type);

private:
    void onEnable() override;
};

/// A surface that makes holes of its own kind, outside the pool.
class BulletHole : public engine::Component, public engine::ContactListener {
public:
    bool isActive = false;
    engine::TemplateRef impactHole;
    std::string hitTag = Tag::Projectile;
    float forwardGap = 0.0001f;

    void onContact(const engine::Contact& contact) override;
    static void describe(engine::Type<BulletHole>& type);
};

/// `rotation`, rolled by chance about its forward axis so that no two holes look alike.
engine::Quat withRandomRoll(engine::Quat rotation);
