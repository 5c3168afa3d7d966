/*
 * Switches between camera modes and animates a revolver. Mode changes from keys or authoring all
 * pass through `setMode`, which announces real changes only. The cylinder advances one chamber at
 * a time, with `endAngle` holding its next stop between turns.
 */
#include "behaviours/showcase/displays.h"

#include "engine/engine.h"

using namespace engine;

void CameraMode::describe(Type<CameraMode>& type) {
    using T = CameraMode;
    type.members<&T::mode, &T::ChangeMode>();
}

void Control::setMode(CameraMode::Mode chosen) {
    // The new mode is stored before the event goes out. A held key calls this each frame, but only
    // the first call raises it.
    if (std::exchange(m_currentMode, chosen) != chosen) onModeChangeEvent.raise(static_cast<int>(chosen));
}

void Control::onFrame() {
    using View = CameraMode::Mode;
    // Only an edit to `m_mode` counts; otherwise its old value would undo the keys' choice every
    // frame.
    if (platform().info.authoring && std::exchange(lastAuthored, m_mode) != m_mode) setMode(m_mode);
    if (input::held(Key::Escape)) setMode(View::main);
    if (input::held(Key::Space)) setMode(View::orbit);
    for (int digit = 1; digit <= static_cast<int>(View::cam9); ++digit) {
        // The casts need mode n to have the value n, and the digit keys to be consecutive.
        if (input::held(static_cast<Key>(static_cast<int>(Key::Alpha0) + digit))) setMode(static_cast<View>(digit));
    }
}

void Control::describe(Type<Control>& type) {
    using T = Control;
    type.members<&T::onModeChangeEvent, &T::m_mode, &T::m_currentMode>();
    type.property<&T::mode, &T::setMode>();
}

void RevolverController::onFrame() {
    if (rotatingRev) object().rotate({0, revRotSpeed * frameTime(), 0});
    if (rotatingCyl) RotateCyl();
}

void RevolverController::RotateCyl() {
    constexpr float degreesPerSecond = 100;
    constexpr float slack = 0.1f;  // An angle that is read back may fall just short of the one that was set.
    const float heading = repeat(cylTr->localEuler().y + slack, 360);
    // At the full turn the heading wraps to about 0, below 360, and would never stop. Zeroing
    // `endAngle` ends the turn, and the branch below sets the first chamber as the next stop.
    if (endAngle == 360 && heading < chamberAngle) endAngle = 0;
    rotatingCyl = heading < endAngle;
    if (rotatingCyl) {
        const Quat next = fromEuler(0, endAngle, 0);
        cylTr->setLocalRotation(rotateTowards(cylTr->localRotation(), next, degreesPerSecond * frameTime()));
    } else {
        endAngle += chamberAngle;
    }
}

void RevolverController::describe(Type<RevolverController>& type) {
    using T = RevolverController;
    type.members<&T::revRotSpeed, &T::cylTr, &T::rotatingRev, &T::rotatingCyl, &T::endAngle, &T::FlipRevState,
                 &T::RotateCyl>();
}
