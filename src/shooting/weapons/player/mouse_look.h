#pragma once

#include "engine/scene/component.h"

namespace FirstPersonTamsik {

class FirstPersonController;

/// Turns a body about the vertical and its head about x. Input and scripts move two target rotations, and the real ones
/// ease after them.
struct MouseLook {
    float XSensitivity = 1, YSensitivity = 1;
    bool clampVerticalRotation = true;
    float MinimumX = -90, MaximumX = 90;
    bool clampHorizontalRotation = false;
    float refForwardY = 0;  ///< The heading from which the next two count.
    float MinimumY = -45, MaximumY = 45;

    engine::Ref<FirstPersonController> FPSController;  ///< Is locked during a scripted turn.
    engine::Quat m_CharacterTargetRot, m_CameraTargetRot;
    float lookAngleCamera = 0, lookAngleCharacter = 0;  ///< Degrees that a scripted turn has still to go.
    bool targetOverride = false;                        ///< A scripted turn runs.
    float lookVel = 1;
    float yRot = 0, xRot = 0;  ///< This frame's yaw and pitch, in degrees.

    void Init(const engine::Object& character, const engine::Object& camera);
    void LookRotation(engine::Object& character, engine::Object& camera);
    void setTargetLook(engine::Quat character, float cameraFpsRot_x, float lookVelocity);

    static void describe(engine::Type<MouseLook>& type);

private:
    void readInput();
    void turnByInput(engine::Object& character, engine::Object& camera);
    void trackScriptedTurn(const engine::Object& character, const engine::Object& camera, float angleLimit);
    engine::Quat clampPitch(engine::Quat rotation) const;
    engine::Quat clampYaw(engine::Quat rotation) const;
};

}  // namespace FirstPersonTamsik
