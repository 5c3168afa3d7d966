#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"
#include "shooting/weapons/tags.h"

class TargetCount;
class TargetPlate;

/// A trigger volume on the range that notices the shooter coming and going.
class ShooterVolume : public engine::Component, public engine::TriggerListener {
public:
    std::string tagString = Tag::Player;
    bool active = true;
    bool OnEnter = true, OnExit = true;
    bool clearOnEnter = false, clearOnExit = false;

    virtual void enterTrig() = 0;
    virtual void exitTrig() = 0;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void describe(engine::Type<ShooterVolume>& type);
};

/// A shooting booth. It makes its station current, and switches plates, target cameras and the target view.
class TargetViewTrigger : public ShooterVolume, public engine::HoverHandler {
public:
    static inline engine::Ref<TargetViewTrigger> currentTarget;

    bool OnLook = false, OnLookExit = false;  ///< The aim passing over its collider enters and leaves it.
    engine::Ref<TargetCount> targetCount;
    bool enableTargetGUI = true, disableTargetGUI = true;
    bool enableCam = true, disableCam = true;
    engine::List<engine::Ref<engine::Object>> enableTargetCAM, disableTargetCAM;
    bool enablePlates = true, disablePlates = true;
    engine::List<engine::Ref<TargetPlate>> targetPlates;
    engine::Ref<engine::Object> targetPlateBroadCast;

    void enterTrig() override;
    void exitTrig() override;

    void onPointerEnter(engine::PointerEvent&) override;
    void onPointerExit(engine::PointerEvent&) override;
    static void describe(engine::Type<TargetViewTrigger>& type);
};

/// Removes the holes from its stations.
class TargetClearTrig : public ShooterVolume {
public:
    engine::List<engine::Ref<TargetCount>> targetCount;

    void enterTrig() override;
    void exitTrig() override;

    static void describe(engine::Type<TargetClearTrig>& type);

private:
    void clearStations() const;
};

/// A target camera that tidies up when an object above it is switched off.
class TargetCAM : public engine::Component {
public:
    bool disableThis = true;  ///< It stays off when that object comes back.
    bool clearGUI = true;     ///< It takes the display's target view with it.

    static void describe(engine::Type<TargetCAM>& type);

private:
    void onDisable() override;
};
