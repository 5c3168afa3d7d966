// How the weapon hangs before the eye: offsets, sway, recoil and zoom.

#include <cmath>

#include "adventure/interface/saves/sav_control.h"
#include "engine/engine.h"
#include "shell/cameras/cam_control.h"
#include "shell/game/control_0.h"
#include "shell/settings/inputs.h"
#include "shell/settings/settings_control.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/shell_services.h"

using namespace engine;

namespace {

/// Holding the aim button is a quick aim over the sights; a click settles in behind them.
const Vec3 quickAimShift{0.015f, -0.03f, 0.015f};

constexpr float walkingSwayFrequency = 6.75f, walkingSwayAmplitude = 1.25f;
constexpr float crouchingSway = 0.5f;
constexpr float greatestSpeed = 10;                   // Metres a second.
constexpr float leastTurn = 0.01f, greatestTurn = 1;  // Degrees a frame.
constexpr float negligibleTurnDot = 0.999999f;

}  // namespace

// The offset comes first because both snapToHead() and followHead() place the weapon by it. While
// a game loads, the weapon jumps straight to the head instead of easing over from where it hung
// before. A pause returns before zoom() and so holds the field of view where it is.
void Weapon::onLateFrame() {
    if (attachToHead) {
        chooseOffset();
        if (!head) return;
        if (Sav_Control::gameLoading) return snapToHead();
        if (Control_0::gameMode == overrideGameMode || Control_0::gamePaused) return;
        if (smoothLook) {
            sway();
            followHead();
            settleRecoil();
        } else {
            snapToHead();
        }
    }
    zoom();
}

void Weapon::chooseOffset() {
    if (!isActive) {
        currentOffSet = inactiveOffSet;
        return;
    }
    const bool quickAim = isAiming && !SettingsControl::android && input::held(Inputs::mouseRight);
    // Only a settled aim slows the mouse; a quick aim keeps the full speed. MouseLook::readInput()
    // multiplies by the two sensitivities only while the weapon is active, so the early return
    // above may leave them as they were.
    const float sensitivity = isAiming && !quickAim ? aimSensitivityFactor : 1;
    XSensitivity = sensX * sensitivity;
    YSensitivity = sensY * sensitivity;
    currentOffSet = quickAim ? aimOffSet + quickAimShift : isAiming ? aimOffSet : headOffSet;
}

/// Along the weapon's own axes, so that it swings about the eye and its sights stay in line.
Vec3 Weapon::restingPlace() const {
    return head->position() + object().rotation() * currentOffSet;
}

void Weapon::snapToHead() {
    // Rotation first: restingPlace() turns the offset by the weapon's own rotation.
    object().setRotation(head->rotation());
    object().setPosition(restingPlace());
}

/// A figure of eight.
void Weapon::sway() {
    const float calm = isCrouching ? crouchingSway : 1;
    // The vertical swing runs at twice this phase, which draws the eight. Crouching halves the
    // speed and the width alike.
    const double phase = gameTime() * (freq + (isMoving ? walkingSwayFrequency : 0)) * calm;
    const float degrees = (amplitude + (isMoving && !isAiming ? walkingSwayAmplitude : 0)) * calm;
    const float sinHold = static_cast<float>(-std::sin(phase));
    const float sinHold_V = static_cast<float>(std::sin(-2 * phase));
    balanco = fromEuler(degrees * sinHold_V, degrees * sinHold, 0);
    if (SettingsControl::android) balanco = lerp(Quat(), balanco, balancoAndroid);
    // settleRecoil() rebuilds recoil from the kick alone at the end of the frame, so the sway does
    // not pile up.
    recoil = recoil * balanco;
}

void Weapon::followHead() {
    Object& self = object();
    self.setPosition(smoothDamp(self.position(), restingPlace() + addBackRecoil, recoilVelocity, translateFactor,
                                frameTime(), greatestSpeed));

    const Quat wanted = head->rotation() * recoil;
    const float turn = clamp(rotateFactor * frameTime() * 100, leastTurn, greatestTurn);
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle between the two, so the last 0.16 degrees or so are taken in one step.
    const bool arrived = std::abs(glm::dot(self.rotation(), wanted)) > negligibleTurnDot;
    self.setRotation(arrived ? wanted : rotateTowards(self.rotation(), wanted, turn));

    if (isAiming && wepModel) self.rotateAround(wepModel->position(), -wepModel->forward(), aimAngle);
}

void Weapon::settleRecoil() {
    // The kick is its own velocity, which is what makes it fade.
    const float settleTime = recoilSmooth + 0.001f / (isCrouching ? crouchRecoilFactor : 1);
    const Vec3 tempRecoil = smoothDamp(recoilAngVel, Vec3(0), recoilAngVel, settleTime, frameTime());
    recoil = fromEuler(tempRecoil);
    addBackRecoil = smoothDamp(addBackRecoil, Vec3(0), backRecoilVel, backRecoilSmooth, frameTime());
}

void Weapon::zoom() {
    const float goal = isAiming ? 1 : 0;
    if (t == goal) return;

    currentFOV = lerp(normalFOV, aimFOV, t);
    t = moveTowards(t, goal, frameTime() * aimSpeed);
    // currentFOV was taken before t moved and lags one step, so arrival sets the exact end. From
    // 60 to 40, with t going from 0.9 to 1, it is still 42 while the camera gets 40.
    Cam_Control::instance->setFOV(t != goal ? currentFOV : isAiming ? aimFOV : normalFOV);

    if (isAiming) {
        setCrosshairHidden(hideCHWhenAiming);
    } else if (hideCHWhenAiming && !hideCHWhenActive) {
        setCrosshairHidden(false);
    }
}
