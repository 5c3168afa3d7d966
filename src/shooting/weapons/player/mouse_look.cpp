/*
 * Turns a body and its head towards two target rotations, which the mouse, touch or a script
 * moves. LookRotation() reads the input, adds it to the targets, eases the real rotations after
 * them and checks whether a scripted turn has arrived. setTargetLook() starts such a turn: it
 * locks walking and keeps input off the targets until trackScriptedTurn() finds both angles below
 * the player's limit, gives walking back and reports through Player_FPS::lookFinished.
 */
#include "shooting/weapons/player/mouse_look.h"

#include <cmath>

#include "adventure/interface/panels/inv_slot.h"
#include "engine/engine.h"
#include "shell/game/control_0.h"
#include "shell/settings/inputs.h"
#include "shell/settings/settings_control.h"
#include "shell/touch/input_android.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/player/first_person_controller.h"
#include "shooting/weapons/player/player_fps.h"

using namespace engine;

namespace FirstPersonTamsik {
namespace {

constexpr float greatestTurn = 90;  // Degrees in one frame, and between the body and its target.
constexpr float easingRate = 5;     // Shares of the remaining turn a second, before the player's factor.
constexpr float unmeasuredAngle = 10;

/// From -180 to 180, of a rotation about one axis with that part along it.
float angleOf(Quat rotation, float axisPart) {
    // The quaternion holds half the angle, and its negated form is the same rotation. A yaw of 90
    // may come as w and y of -0.71 each, which gives -270, and deltaAngle() brings that back to
    // 90.
    return deltaAngle(0, glm::degrees(2 * std::atan2(axisPart, rotation.w)));
}

float wrapLimit(float degrees) {
    return degrees <= 0 ? degrees + 360 : degrees >= 360 ? degrees - 360 : degrees;
}

/// All three are from 0 to 360.
float clampHeading(float angle, float low, float high) {
    // The allowed range runs through 0. From 315 to 45, both 350 and 20 pass, while 100 goes to 45
    // and 200 to 315, the nearer limit each time.
    if (low > high) {
        if (angle >= low || angle <= high) return angle;
        return low - angle <= angle - high ? low : high;
    }
    // Turning left past a limit that lies just right of 0 comes round from 360.
    const bool cameRound = angle >= 300 && low <= 10;
    return angle < low || cameRound ? low : std::min(angle, high);
}

}  // namespace

void MouseLook::Init(const Object& character, const Object& camera) {
    m_CharacterTargetRot = character.localRotation();
    m_CameraTargetRot = camera.localRotation();
}

void MouseLook::setTargetLook(Quat character, float cameraFpsRot_x, float lookVelocity) {
    Player_FPS::lookFinished = false;
    if (FPSController) FPSController->Lock_Move = true;
    // A value above 0 makes trackScriptedTurn() measure the real angles before it can call the
    // turn finished.
    lookAngleCamera = lookAngleCharacter = unmeasuredAngle;
    lookVel = lookVelocity;
    targetOverride = true;
    m_CharacterTargetRot = character;
    m_CameraTargetRot = angleAxis(cameraFpsRot_x, worldRight);
}

void MouseLook::LookRotation(Object& character, Object& camera) {
    // Pressing the button jolts the mouse, which would pull the shot.
    if (input::pressed(Inputs::mouseLeft) || (SettingsControl::android && Inv_Slot::dragging)) return;

    yRot = xRot = 0;
    if (Control_0::gameMode == Mode::Play) {
        readInput();
        if (!targetOverride) turnByInput(character, camera);
    }

    const Player_FPS* player = Player_FPS::selectedPlayer.get();
    if (!player) return;
    // A share of what remains, so the turn slows as it arrives: with both factors at 1, a frame of
    // 0.02 seconds covers a tenth.
    const float share = lookVel * frameTime() * player->smoothFactor * easingRate;
    character.setLocalRotation(slerp(character.localRotation(), m_CharacterTargetRot, share));
    camera.setLocalRotation(slerp(camera.localRotation(), m_CameraTargetRot, share));
    trackScriptedTurn(character, camera, player->angleLimit);
}

void MouseLook::readInput() {
    Vec2 turn = InputAndroid::inputRotation;
    if (Control_0::cursorLocked) turn += Vec2(input::axis(Inputs::axisX), input::axis(Inputs::axisY));
    turn *= Vec2(XSensitivity, Inputs::invertMouse ? -YSensitivity : YSensitivity) * Inputs::mouseSensibility;

    const Ref<Weapon> held = Player_FPS::selectedPlayer ? Player_FPS::selectedPlayer->currentWeapon : nullptr;
    if (held && held->isActive) turn *= Vec2(held->XSensitivity, held->YSensitivity);
    yRot = clamp(turn.x, -greatestTurn, greatestTurn);
    xRot = clamp(turn.y, -greatestTurn, greatestTurn);

    // A jump levels the view: the head's target goes back to no pitch, and the easing takes it
    // there.
    if ((input::pressed(Inputs::Space) || InputAndroid::Jump) && !targetOverride) m_CameraTargetRot = Quat();
}

void MouseLook::turnByInput(Object& character, Object& camera) {
    const Quat yaw = angleAxis(yRot, worldUp), pitch = angleAxis(-xRot, worldRight);
    auto lag = [&] { return angleBetween(character.localRotation(), m_CharacterTargetRot); };

    // slerp() takes the shorter way round, so a target more than half a turn ahead would pull the
    // body backwards. Further input is dropped while the lag is 90 degrees or more.
    if (lag() < greatestTurn) {
        m_CharacterTargetRot = glm::normalize(m_CharacterTargetRot * yaw);
        m_CameraTargetRot = glm::normalize(m_CameraTargetRot * pitch);
    }
    m_CameraTargetRot = clampPitch(m_CameraTargetRot);
    m_CharacterTargetRot = clampYaw(m_CharacterTargetRot);
    if (Inputs::smoothMode) return;

    // Without smoothing the input also turns the real rotations at once, and the easing in
    // LookRotation() makes up what is left. The lag is measured again because the targets have
    // moved.
    const bool follows = lag() <= greatestTurn;
    camera.setLocalRotation(clampPitch(follows ? camera.localRotation() * pitch : camera.localRotation()));
    character.setLocalRotation(clampYaw(follows ? character.localRotation() * yaw : character.localRotation()));
}

void MouseLook::trackScriptedTurn(const Object& character, const Object& camera, float angleLimit) {
    if (lookAngleCamera > 0 || lookAngleCharacter > 0) {
        lookAngleCamera = angleBetween(camera.localRotation() * worldForward, m_CameraTargetRot * worldForward);
        lookAngleCharacter =
            angleBetween(character.localRotation() * worldForward, m_CharacterTargetRot * worldForward);
        Player_FPS::lookFinished = false;
    }
    // Angles set to 0 below are not measured again until the next scripted turn, so ordinary
    // looking does not take lookFinished back. An angleLimit of 0 would never let a turn finish.
    if (lookAngleCamera >= angleLimit || lookAngleCharacter >= angleLimit) return;

    lookAngleCamera = lookAngleCharacter = 0;
    if (targetOverride) {
        targetOverride = false;
        lookVel = 1;
        FPSController->Lock_Move = false;
    }
    Player_FPS::lookFinished = true;
}

Quat MouseLook::clampPitch(Quat rotation) const {
    if (!clampVerticalRotation) return rotation;
    return angleAxis(clamp(angleOf(rotation, rotation.x), MinimumX, MaximumX), worldRight);
}

Quat MouseLook::clampYaw(Quat rotation) const {
    if (!clampHorizontalRotation) return rotation;
    // With refForwardY at 30 and limits of 45 to each side, the range is 345 to 75.
    const float angle = repeat(angleOf(rotation, rotation.y), 360);
    return angleAxis(clampHeading(angle, wrapLimit(refForwardY + MinimumY), wrapLimit(refForwardY + MaximumY)),
                     worldUp);
}

void MouseLook::describe(Type<MouseLook>& type) {
    using T = MouseLook;
    type.members<&T::XSensitivity, &T::YSensitivity, &T::clampVerticalRotation, &T::MinimumX, &T::MaximumX,
                 &T::clampHorizontalRotation, &T::refForwardY, &T::MinimumY, &T::MaximumY, &T::m_CharacterTargetRot,
                 &T::m_CameraTargetRot, &T::lookAngleCamera, &T::lookAngleCharacter, &T::targetOverride, &T::lookVel,
                 &T::yRot, &T::xRot>();
}

}  // namespace FirstPersonTamsik
