// What the weapon does in each frame, and its keys.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "shell/game/control_0.h"
#include "shell/settings/inputs.h"
#include "shell/settings/settings_control.h"
#include "shell/touch/input_android.h"
#include "shooting/weapons/ballistics/bullet.h"
#include "shooting/weapons/ballistics/bullet_holes.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/firearm/weapon_lines.h"
#include "shooting/weapons/shell_services.h"

using namespace engine;

namespace {

constexpr double longestAimClick = 0.4;  // Seconds. A longer press aims only while it lasts.
constexpr float aimAngleStep = 0.001f, leastAimAngle = -0.025f, greatestAimAngle = 0.02f;

bool triggerHeld() {
    return SettingsControl::android ? InputAndroid::Fire : input::held(Inputs::mouseLeft);
}

bool triggerPressed() {
    return SettingsControl::android ? InputAndroid::Fire : input::pressed(Inputs::mouseLeft);
}

// On touch devices triggerPressed and triggerHeld read the same flag. Without clearing it, a
// finger left on the button would count as a new press in the following frames.
void consumeTriggerPress() {
    InputAndroid::sendInput(InputAndroid::KeyButton::Fire, false);
}

/// Acknowledges the key with its sound.
bool acknowledged(bool pressed) {
    if (pressed) playKeySound();
    return pressed;
}

}  // namespace

// The rate is drawn before the trigger is read, because the rate test uses it. followCursorLock
// runs before keepAutoBurst, so that a weapon lowered by a freed cursor stops firing in the same
// frame.
void Weapon::onFrame() {
    if (debugIsAiming) isAiming = true;
    drawRate();
    if (audioSource) audioSource->mute = SettingsControl::muteSound;
    if (hideCHWhenActive && !isAiming) setCrosshairHidden(isActive);
    if (isDropped) {
        isAiming = false;
        return;
    }

    if (autoDisableCursor) followCursorLock();
    if (autoBurstMode) keepAutoBurst();
    if (hideAimingPoint && WepGUI::instance) WepGUI::instance->hideAimPoint = isAiming;

    if (takesInput()) {
        readRaisedInput();
    } else {
        // A trigger still held when input returns then counts as a new pull, which sets firstShot
        // again.
        isTriggerDown = false;
        isAiming = debugIsAiming;
    }
    if (Control_0::gameMode == Mode::Play) readPlayKeys();
    if (developerKeysOn()) readDeveloperKeys();
}

// With rpmFire at 600, an rpmVar of 50 draws from 550 to 650, and one of -50 from 550 to 600.
void Weapon::drawRate() {
    rpmCurrent = rpmFire;
    if (rpmVar != 0) rpmCurrent += rpmVar > 0 ? randomFloat(-rpmVar, rpmVar) : randomFloat(rpmVar, 0);
}

// Freeing the cursor lowers the weapon, but locking it again does not raise it: that takes Tab
// while the cursor is locked. A reload is left alone because reloadWeapon raises the weapon
// itself.
void Weapon::followCursorLock() {
    if (debugIsAiming || Control_0::gameMode != Mode::Play || isReloading) return;
    isActive = Control_0::cursorLocked && (isActive || input::pressed(Inputs::Tab));
}

void Weapon::keepAutoBurst() {
    if (isActive) {
        if (ammo > 0 && !isBursting) start("burstShoot", burstShoot());
    } else if (isBursting) {
        stop("burstShoot");
        // A stopped routine never reaches its own last line, and with the flag left set no further
        // burst would start.
        isBursting = false;
    }
}

bool Weapon::takesInput() const {
    return isActive && !isReloading && Control_0::gameMode == Mode::Play &&
           (Control_0::cursorLocked || debugIsAiming || SettingsControl::android);
}

void Weapon::readRaisedInput() {
    if (allowAim) readAimButton();
    if (input::pressed(Inputs::F) || InputAndroid::Switch) changeFireMode();
    readTrigger();
    readReloadKey();
    if (useWepGUI && acknowledged(input::pressed(Inputs::L) || InputAndroid::LaserSpot) && WepGUI::instance) {
        WepGUI::instance->cycleAimMode();
    }
    readSightKeys();
}

// A short click switches the aim on or off, and a long press aims while it lasts. From rest, a
// press sets firstAim and isAiming; released after 0.2 seconds, the aim stays. The next press
// clears firstAim, so a release after 0.2 seconds ends the aim, while one after a full second
// leaves it on. A first press released after a second ends it. On touch devices the button's state
// is taken as it is.
void Weapon::readAimButton() {
    if (SettingsControl::android) {
        isAiming = InputAndroid::Aim;
        return;
    }
    if (input::pressed(Inputs::mouseRight)) {
        firstAim = !isAiming;
        isAiming = true;
        timeLastRightMouse = gameTime();
    }
    if (!isAiming || !input::released(Inputs::mouseRight)) return;

    const double heldFor = gameTime() - timeLastRightMouse;
    if (heldFor < longestAimClick) {
        // The click that started the aim leaves it on; the next one ends it.
        isAiming = firstAim;
        firstAim = !firstAim;
    } else if (heldFor > longestAimClick && firstAim) {
        isAiming = false;
    }
}

void Weapon::readTrigger() {
    // isTriggerDown still holds the last frame's state here, so this finds the start of a pull. It
    // has to come before the update below.
    if (triggerHeld() && !isTriggerDown) firstShot = true;
    isTriggerDown = triggerHeld();

    if (ammo >= 1) {
        // With autoBurstMode, keepAutoBurst does the firing and the trigger is ignored.
        if (!autoBurstMode) applyFireMode();
    } else if (triggerPressed() && selectedFireMode != FireMode::Safe) {
        consumeTriggerPress();
        playPlain(emptySnd);
        WeaponLine::showIfFree(WeaponLine::OutOfAmmo);
    }
}

// Automatic fire goes by the held trigger, the other modes by a press. The press is consumed only
// once the rate allows a shot, so one that comes too early is not cleared here.
void Weapon::applyFireMode() {
    if (!rateAllowsShot()) return;
    if (selectedFireMode == FireMode::Auto && isTriggerDown) {
        pullTrigger();
    } else if (selectedFireMode == FireMode::Burst && triggerPressed() && !isBursting) {
        consumeTriggerPress();
        start("burstShoot", burstShoot());
    } else if (selectedFireMode == FireMode::Single && triggerPressed()) {
        consumeTriggerPress();
        pullTrigger();
    }
}

// Called twice in a frame while the weapon takes input. Once the first call has started a reload,
// the second returns at the test of isReloading.
void Weapon::readReloadKey() {
    if (input::pressed(Inputs::R) || InputAndroid::Reload) reload();
}

// The step is per frame, not per second: from 0 it takes about 25 frames to reach the lower limit
// and 20 to reach the upper.
void Weapon::readSightKeys() {
    auto tilt = [this](float degrees) { aimAngle = clamp(aimAngle + degrees, leastAimAngle, greatestAimAngle); };
    if (input::held(Inputs::Equals) || input::held(Inputs::Plus) || input::held(Inputs::KeypadPlus))
        tilt(-aimAngleStep);
    if (input::held(Inputs::Minus) || input::held(Inputs::KeypadMinus)) tilt(aimAngleStep);
    if (input::pressed(Inputs::Backspace)) {
        playPlain(selectSnd);
        aimAngle = 0;
    }
}

/// The keys that also work with the weapon lowered.
void Weapon::readPlayKeys() {
    const bool raiseKey = input::pressed(Inputs::G) || InputAndroid::Flashlight ||
                          (!SettingsControl::android && input::pressed(Inputs::mouseMiddle));
    if (allowEnableDisable && acknowledged(raiseKey)) {
        isActive = !isActive;
        if (isActive && Control_0::instance->relockCursorMode) Control_0::instance->lockCursor(false);
    }
    readReloadKey();
    if (acknowledged(input::pressed(Inputs::H))) BulletHolePool::clearPool();
    if (useWepGUI && acknowledged(input::pressed(Inputs::T) || InputAndroid::Target) && WepGUI::instance) {
        WepGUI::instance->showTargetView(!WepGUI::instance->showTarget);
    }
    if (acknowledged(input::pressed(Inputs::K))) Bullet::showTrail = !Bullet::showTrail;
}

void Weapon::readDeveloperKeys() {
    constexpr float usualRate = 600, testRate = 3000;
    constexpr int endlessAmmo = 999999999;
    constexpr int slowFrameRate = 20, unlimitedFrameRate = -1;
    constexpr float benchRestFOV = 4;

    if (acknowledged(input::pressed(Key::K))) Bullet::showTrail = !Bullet::showTrail;
    if (acknowledged(input::pressed(Key::J))) debugIsAiming = !debugIsAiming;
    // Any other rate goes to 600 first, so a weapon of 750 gets 600, then 3000, then 600 again,
    // and not its own rate back.
    if (acknowledged(input::pressed(Key::N))) rpmFire = rpmFire == usualRate ? testRate : usualRate;
    if (acknowledged(input::pressed(Key::V))) {
        // Only the loaded rounds change. The saved total is untouched, and the next completed
        // reload brings ammo back to the size of the magazine or less.
        ammo = endlessAmmo;
        autoShot = true;
        selectedFireMode = FireMode::Auto;
        showAmmo();
        resetAnimation();
        if (animator) animator->setBool("Locked", false);
    }
    if (acknowledged(input::pressed(Key::M))) {
        int& target = platform().frameRateTarget;
        target = target == unlimitedFrameRate ? slowFrameRate : unlimitedFrameRate;
        // A second sound marks the switch to the unlimited rate.
        if (target == unlimitedFrameRate) playKeySound();
    }
    if (acknowledged(input::pressed(Key::B))) {
        // Removes kick and sway and narrows the aim's view. Pressing the key again does not
        // restore the old values.
        recoilMax = recoilMin = Vec3(0);
        backRecoil = amplitude = 0;
        aimFOV = benchRestFOV;
    }
}
