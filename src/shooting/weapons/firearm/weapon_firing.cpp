// The weapon's shot, burst, fire modes and reload.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/firearm/weapon_lines.h"
#include "shooting/weapons/targets/target_count.h"

using namespace engine;

namespace {

constexpr float boltReleaseDelay = 0.5f;
constexpr float boltClosingTime = 0.1f;
// Without it, rounding would move a rate test by a frame where the interval is a whole number of frames.
constexpr double rateTolerance = 1e-6;

}  // namespace

// 60 / rpmCurrent is the seconds between shots: 0.1 at 600 a minute, 0.02 at 3000. With an rpmVar
// other than 0 the rate is drawn anew in each frame, so the interval can change while it is being
// waited for.
bool Weapon::rateAllowsShot() const {
    return gameTime() - timeLastShot >= 60.0 / rpmCurrent - rateTolerance;
}

bool Weapon::burstHoldsNextShot() const {
    return gameTime() - timeLastShot <= 60.0 / rpmCurrent + rateTolerance;
}

// With delayShot the first shot of a pull only starts the animation, and shoot follows after
// delayTime. timeLastShot does not move until then, so in automatic fire the rate test keeps
// passing; the test for a pending call stops each of those frames from queuing another shot. Later
// shots of the same pull go straight to shoot, which has cleared firstShot.
void Weapon::pullTrigger() {
    if (delayShot && callPending("shoot")) return;
    if (!delayShot || !firstShot) return shoot();
    animateShot();
    callLater("shoot", delayTime);
}

void Weapon::shoot() {
    // Noted before the test for ammunition, so a pull on an empty weapon also restarts the
    // interval.
    timeLastShot = gameTime();
    if (ammo <= 0) return playPlain(emptySnd);

    spendCartridge();
    TargetCount::addShot();
    showAmmo();

    // Has to be read before firstShot is cleared. pullTrigger and burstShoot have already played
    // the animation of a delayed first shot.
    const bool alreadyAnimated = delayShot && firstShot;
    if (!alreadyAnimated) animateShot();
    firstShot = false;
    if (ammo == 0) lockBoltOpen();

    if (audioSource) {
        audioSource->pitch = pitchMin == 0 && pitchMax == 0 ? 1 : 1 + randomFloat(pitchMin, pitchMax);
        audioSource->playOnce(shotSnd);
    }
    launchProjectile();
    kick();
    if (selectedFireMode == FireMode::Auto && ammo == 0) playPlain(emptySnd);

    const TemplateRef spentCase = capsuleInUse();
    if (extractor && spentCase) spentCase->instantiate(extractor->position(), extractor->rotation());
}

// The total includes the loaded rounds, so it falls with each shot and a reload takes nothing from
// it. From a total of 90 with 30 loaded, ten shots leave 80 and 20.
void Weapon::spendCartridge() {
    --ammo;
    ++weaponsAmmoSave.shotsTotal;
    if (!weaponsAmmoSave.counts(currentWeaponIndex)) return;
    --weaponsAmmoSave.ammoTotal[currentWeaponIndex];
    weaponsAmmoSave.ammoLast[currentWeaponIndex] = ammo;
}

TemplateRef Weapon::projectileInUse() const {
    return projectile.hasIndex(indexProjectile) ? projectile[indexProjectile] : TemplateRef();
}

TemplateRef Weapon::capsuleInUse() const {
    if (capsule.empty()) return {};
    // A projectile without a case of its own uses the first one.
    return capsule[capsule.hasIndex(indexProjectile) ? indexProjectile : 0];
}

void Weapon::launchProjectile() {
    const TemplateRef round = projectileInUse();
    if (!round) return;
    const Object& origin = muzzle ? *muzzle : object();
    round->instantiate(origin.position(), origin.rotation());
    if (muzzle) muzzle->setActive(true);
}

// The divisor is 2 when standing without aim, 3 when either aiming or crouching and 4 when both,
// at the default factors. The bounds are sorted because recoilMax may be the smaller number: x
// from -90 to -25 gives a kick of -45 to -12.5 standing, and of -22.5 to -6.25 at a divisor of 4.
// The turn replaces what was left of the last one, while the push backwards adds up.
void Weapon::kick() {
    const float steadiness = (isAiming ? aimRecoilFactor : 1) + (isCrouching ? crouchRecoilFactor : 1);
    for (int axis = 0; axis < 3; ++axis) {
        const auto [low, high] = std::minmax(recoilMin[axis], recoilMax[axis]);
        recoilAngVel[axis] = randomFloat(low, high) * recoilCoef / steadiness;
    }
    addBackRecoil -= object().forward() * backRecoil;
}

Routine Weapon::burstShoot() {
    if (ammo < 1) {
        playPlain(emptySnd);
        co_return;
    }
    isBursting = true;
    // burstLenght is a float, so 2.5 still gives three shots. Lowering the weapon ends the burst
    // before its next shot.
    for (int shots = 0; shots < burstLenght && isActive; ++shots) {
        if (ammo < 1) {
            playPlain(emptySnd);
            lockBoltOpen();
            break;
        }
        if (delayShot && firstShot) {
            animateShot();
            co_await seconds(delayTime);
        }
        // The wait after it stops as soon as the magazine is empty, so a burst of three with two
        // rounds left goes on at once to the empty sound. It also follows the last shot, which
        // keeps isBursting set until the interval is over.
        shoot();
        while (burstHoldsNextShot() && ammo > 0) co_await nextFrame();
    }
    isBursting = false;
}

// Goes round Single, Burst, Auto and back, skipping what the weapon lacks: with single and
// automatic fire only, 1 leads to 3 and 3 to 1. A weapon with one mode comes back to where it
// began and stays silent. Safe is not left this way.
void Weapon::changeFireMode() {
    if (autoBurstMode) {
        selectedFireMode = FireMode::Burst;
        return;
    }
    if (selectedFireMode < FireMode::Single || selectedFireMode > FireMode::Auto) return;

    const bool offered[] = {false, singleShot, burstShot, autoShot};
    auto after = [](int mode) { return mode == FireMode::Auto ? FireMode::Single : mode + 1; };
    int mode = after(selectedFireMode);
    while (mode != selectedFireMode && !offered[mode]) mode = after(mode);
    if (mode == selectedFireMode) return;

    selectedFireMode = mode;
    WeaponLine::show(WeaponLine::BeforeFireModes + mode);
    playPlain(selectSnd);
}

void Weapon::reload() {
    if (isReloading || selectedFireMode == FireMode::Safe) return;
    if (weaponsAmmoSave.counts(currentWeaponIndex)) {
        const int total = weaponsAmmoSave.ammoTotal[currentWeaponIndex];
        // An equal total means that all the rounds left are already in the weapon.
        if (total == 0 || total == ammo) {
            const bool lookUp = WepGUI::instance && WepGUI::instance->useStingDataBase;
            if (lookUp) return WeaponLine::showIfFree(WeaponLine::OutOfAmmo);
            return Console_Msg::showMsg("Out of Ammo!", Narrator::Plain, WeaponLine::showTime);
        }
    }
    isActive = isAiming = false;
    isReloading = true;
    start("reloadWeapon", reloadWeapon());
}

Routine Weapon::reloadWeapon() {
    WeaponLine::showIfFree(WeaponLine::Reloading, reloadTime);
    playPlain(reloadSnd);
    co_await seconds(reloadTime);

    // The rounds change only after the wait, so a reload that stopActions cuts short leaves the
    // magazine as it was.
    fillMagazine();
    isActive = true;
    showAmmo();
    if (TargetCount::currentTargetCount) TargetCount::currentTargetCount->resetPointsReload();
    co_await nextFrame();

    resetAnimation();
    if (animator && animator->getBool("Locked")) {
        co_await seconds(boltReleaseDelay);
        animator->setBool("Locked", false);
        if (lockBolt) playPlain(unlockSnd);
        co_await seconds(boltClosingTime);
    }
    // Held until the bolt has closed, since takesInput refuses the trigger while it is set,
    // although the weapon is raised again by then.
    isReloading = false;
}

// With a magazine of 30, a reload gives 31 when a round was still loaded and extraBulletChamber is
// set, otherwise 30. A total of 12 caps either at 12.
void Weapon::fillMagazine() {
    ammo = extraBulletChamber && ammo > 0 ? magazine + 1 : magazine;
    if (!weaponsAmmoSave.counts(currentWeaponIndex)) return;
    ammo = std::min(ammo, weaponsAmmoSave.ammoTotal[currentWeaponIndex]);
    weaponsAmmoSave.ammoLast[currentWeaponIndex] = ammo;
}

void Weapon::animateShot() {
    if (!animator) return;
    animator->setFloat("AnimVel", animVel);
    animator->setBool("Shooting", true);
}

void Weapon::resetAnimation() {
    if (animator) animator->setBool("Shooting", false);
}

void Weapon::lockBoltOpen() {
    if (lockBolt && animator) animator->setBool("Locked", true);
}

/// At its own pitch, whatever the last shot's was.
void Weapon::playPlain(const AudioClipRef& sound) {
    if (!audioSource) return;
    audioSource->pitch = 1;
    audioSource->playOnce(sound);
}

void Weapon::showAmmo() const {
    if (useWepGUI && WepGUI::instance) WepGUI::instance->ammo();
}
