#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// One numbered view: its object is on exactly while that view is chosen.
class CameraMode : public engine::Component {
public:
    enum class Mode { orbit = -1, main, cam1, cam2, cam3, cam4, cam5, cam6, cam7, cam8, cam9 };

    Mode mode = Mode::main;

    void ChangeMode(Mode m) { object().setActive(m == mode); }

    static void describe(engine::Type<CameraMode>& type);
};

/// Chooses among numbered views: Escape the main one, Space the orbit, and 1 to 9 the others.
class Control : public engine::Component {
public:
    engine::Event onModeChangeEvent;                   ///< Raised with the new mode.
    CameraMode::Mode m_mode = CameraMode::Mode::main;  ///< With --authoring, changing it chooses that view.

    CameraMode::Mode m_currentMode = CameraMode::Mode::main;

    CameraMode::Mode mode() const { return m_currentMode; }
    void setMode(CameraMode::Mode chosen);

    static void describe(engine::Type<Control>& type);

private:
    void onFrame() override;

    CameraMode::Mode lastAuthored = CameraMode::Mode::main;
};

/// Switches its object off once the scene has started.
class Disabler : public engine::Component {
private:
    void onStart() override { object().setActive(false); }
};

/// Shows a revolver off: spins it, and turns its cylinder about its y axis a chamber at a time.
class RevolverController : public engine::Component {
public:
    static constexpr float chamberAngle = 60;

    float revRotSpeed = 0;  ///< Degrees a second.
    engine::Ref<engine::Object> cylTr;

    bool rotatingRev = false, rotatingCyl = false;
    float endAngle = chamberAngle;  ///< Where the cylinder stops next.

    void FlipRevState() { rotatingRev = !rotatingRev; }
    void RotateCyl();

    static void describe(engine::Type<RevolverController>& type);

private:
    void onFrame() override;
};
