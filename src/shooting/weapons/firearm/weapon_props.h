#pragma once

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

/// The flash of a shot. The weapon switches this object on, and it switches itself off again.
class Muzzle : public engine::Component {
public:
    engine::Ref<engine::Object> flashSprites;  ///< Rolled anew for each flash.
    float timeFlash = 0.1f;
    bool createFlash = false;
    engine::TemplateRef flashTemplate;

    void run();
    void ResetMuzzle();

    static void describe(engine::Type<Muzzle>& type);

private:
    void onEnable() override { run(); }
    engine::Routine muzzleFlash();
};

/// A spent case. It is thrown along its up axis and spins about its forward axis.
class Capsule : public engine::Component {
public:
    engine::Ref<engine::RigidBody> bulletRB;  ///< The object's own when empty.
    float upVel = 10;
    float angVel = 30;  ///< Radians a second.
    float randomFactor = 1;
    float lifeSpam = 3;  ///< Seconds; it stays for good at 0 or less.

    float lifeTime = 0;

    static void describe(engine::Type<Capsule>& type);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;
};

/// A weapon that lies in the scene. It hands its template to the player and switches itself off.
class Obj_Weapon : public engine::Component {
public:
    engine::TemplateRef weaponTemplate;
    bool runOnEnable = false;
    bool runOnTrigger = false;
    bool runTriggerScript = false;

    void triggerScript();
    void Trigger_Verb();
    void run() { getWeapon(); }
    void getWeapon();

    static void describe(engine::Type<Obj_Weapon>& type);

private:
    void onEnable() override;
};
