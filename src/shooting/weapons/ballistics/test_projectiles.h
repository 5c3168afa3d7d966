#pragma once

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

/// For trying things out: a self-propelled body that the J key ignites.
class Missile : public engine::Component {
public:
    engine::Ref<engine::RigidBody> missileRB;  ///< The object's own when empty.
    float thrust = 100;                        ///< Newtons.
    float fuel = 100;                          ///< Physics steps.
    float lifeSpam = 10;                       ///< Seconds from ignition.

    bool ignition = false;
    double startTime = 0;

    static void describe(engine::Type<Missile>& type);

private:
    void onWake() override;
    void onFrame() override;
    void onPhysicsStep() override;
};

/// For trying things out: flies forward at the speed of sound, in a tight spiral.
class BulletTest : public engine::Component {
public:
    float lifeTime = 0;

    static void describe(engine::Type<BulletTest>& type);

private:
    void onStart() override { lifeTime = 0; }
    void onFrame() override;
};
