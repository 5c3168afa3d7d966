#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "shooting/weapons/tags.h"

namespace engine {
class Hinge;
}
class TargetHit;

/// A steel plate on a hinge that falls when hit and stands up again. List it after its `TargetHit`, which has to
/// score a hit before the plate switches it off. Each `...Random` is the spread, either way, of the delay beside it.
class TargetPlate : public engine::Component, public engine::ContactListener {
public:
    engine::Ref<engine::Hinge> hingeJoint;  ///< The object's own when empty.
    engine::Ref<TargetHit> targetHit;       ///< Likewise.
    std::string tagString = Tag::Projectile;
    bool isActive = true;          ///< In play, whether standing or fallen.
    bool clearHits = true;         ///< Standing up removes its holes.
    bool disableTargetHit = true;  ///< It scores once for each fall.
    bool forceWaitReady = false;   ///< Hits before it is ready do not knock it down.

    bool springOnHit = false, springOnReset = true, springOnDisable = true;
    float springPosOn = 5, springPosOff = -90;  ///< The hinge's angles, standing and lying.
    float disableSpringDelay = 0.5f;            ///< Seconds for which the spring holds it up.

    bool autoReset = true;
    float autoResetDelay = 1, autoResetRandom = 0;
    bool randomEnable = false;
    float enableDelay = 0, enableDelayRandom = 1;
    bool autoDisable = false;  ///< It goes down by itself.
    float disableDelay = 5, disableDelayRandom = 0;

    bool isReady = true;  ///< It stands free.

    void initPlate();
    void resetPlate();
    void resetPlateRandom();
    void disablePlate();
    void autoDisablePlate();
    void hit();
    void cancelSpring();
    /// `target` is -1 to keep the spring's angle, 0 for lying and 1 for standing.
    void setSpring(bool active, int target);
    void clearTargetHits();

    void onContact(const engine::Contact& contact) override;
    static void describe(engine::Type<TargetPlate>& type);

private:
    void onWake() override;
    void onStart() override;
    void onDisable() override;
    void onFrame() override;
    void scheduleAutoReset();

    engine::Vec3 initPos;
    engine::Quat initRot;
};

/// Brings the listed plates, and those on and below `group`, into play or takes them out of it.
void switchPlates(const engine::List<engine::Ref<TargetPlate>>& plates, engine::Object* group, bool inPlay);
