#pragma once

#include "behaviours/wiring/scene_actions.h"

namespace engine {
class ParticleEmitter;
class RigidBody;
}  // namespace engine

/// Gives a body one push, and may then pull it with a gravity of its own.
class InitForce : public Cued {
public:
    bool disableAfterTrig = false;
    float delay = 0;                    ///< Seconds of game time.
    engine::Ref<engine::RigidBody> rb;  ///< The object's own when empty.
    engine::Vec3 forceDir;
    bool relativeForce = false;  ///< Along the body's own axes; likewise below.
    float forceIntensity = 1;
    engine::Vec3 torqueDir;
    bool relativeTorque = false;
    float torqueIntensity = 1;
    bool useGravity = false;
    engine::Vec3 gravityDir;
    bool relativeGravity = false;
    float gravityIntensity = 9.81f;
    float gravityTime = -1;  ///< Seconds; no limit unless it is above 0.
    bool sendTrigAfterTime = false;
    ObjectList triggerTargets;

    bool gravityIsOn = false;
    float timeElapsed = 0;

    void kick();
    void applyGravity();
    void stopGravity();

    static void describe(engine::Type<InitForce>& type);

private:
    void onWake() override;
    void onCue() override;
    engine::Routine gravity();
    engine::Vec3 inWorld(engine::Vec3 direction, bool relative) const;
};

/// Notes where things stand when it wakes, and puts them back when it is disabled.
class InitTransform : public engine::Component {
public:
    enum class resetMode { Initial, Zero, None };

    bool runInEditor = false;  ///< Without effect.
    resetMode resetTo = resetMode::None;
    bool globalPos = false, globalRot = false;
    bool getAllChildrens = false;  ///< Fills the two lists from its object and the active ones below it.
    ObjectList transforms;
    bool resetRB = true;  ///< Stops the bodies.
    engine::List<engine::Ref<engine::RigidBody>> rb;

    engine::List<engine::Vec3> initPos;
    engine::List<engine::Quat> initRot;

    static void describe(engine::Type<InitTransform>& type);

private:
    void onWake() override;
    void onDisable() override;
    void gather(engine::Object& branch);
    void place(engine::Object& placed, engine::Vec3 position, engine::Quat rotation) const;
};

/// Removes an effect's object once its last particle has gone.
class SelfDestructParticle : public engine::Component {
public:
    engine::Ref<engine::ParticleEmitter> particle;

    static void describe(engine::Type<SelfDestructParticle>& type);

private:
    void onFrame() override;
};
