/*
 * Puts a weapon into the player's hands and takes it away again. equip makes it the current one,
 * loads its rounds from the shared ammunition save, hangs it on the player's head and can start
 * the routine that raises it; drop ends whatever it was doing, clears the shared state and
 * destroys the object after a short delay. isActive links this part to the rest of the class,
 * since input and bursts go by it. currentWeapon, currentWeaponIndex and weaponsAmmoSave are
 * static, so they outlive any single weapon.
 */
#include "shooting/weapons/firearm/weapon.h"

#include "adventure/interface/screens/nav_level.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "shell/cameras/cam_control.h"
#include "shell/feedback/console_msg.h"
#include "shell/language/string_data_base.h"
#include "shooting/weapons/ballistics/bullet.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/player/player_fps.h"
#include "shooting/weapons/shell_services.h"
#include "shooting/weapons/targets/target_count.h"

using namespace engine;

namespace {

constexpr float raiseTime = 0.35f;
constexpr float putAwayTime = 0.5f;
constexpr float nameTime = 1;
constexpr int warmUpFrames = 3;
const Vec3 outOfSight{0, -10000, 0};

}  // namespace

void Weapon::onWake() {
    if (!audioSource) audioSource = object().component<AudioSource>();
}

void Weapon::onDisable() {
    // Nothing else would bring the crosshair back once the weapon has gone with its screen or scene.
    if (isActive) setCrosshairHidden(false);
}

// The calls depend on their order. stopActions ends every routine, so it has to precede the start
// of activateWeapon, and restoreMagazine has to run before ammo decides between the two selection
// sounds. The weapon begins lowered; without activateWeaponOnEquip it stays so until something
// else raises it, such as wieldWeapon or the raise key.
void Weapon::equip(bool activateWeaponOnEquip) {
    stopActions();
    restoreMagazine();
    currentWeapon = this;
    mountOnHead();

    isDropped = isActive = isAiming = isTriggerDown = firstShot = false;
    Cam_Control::instance->setFOV(0);
    if (normalFOV == 0) normalFOV = Cam_Control::instance->defaultField;
    chooseFirstFireMode();

    object().setActive(true);
    if (activateWeaponOnEquip) start("activateWeapon", activateWeapon());
    announce();
    if (activateWeaponOnEquip) playPlain(ammo < 1 && selectEmptySnd ? selectEmptySnd : selectSnd);

    if (useWepGUI && WepGUI::instance) {
        TargetCount::resetTarget(true);
        WepGUI::instance->resetAimPoint(true);
        WepGUI::instance->startGUI();
    }
    if (animator) {
        animator->setFloat("AnimVel", animVel);
        animator->setBool("Locked", false);
    }
    warmUpTemplates();
}

/// Whatever it was doing must neither finish later nor leave it blocked.
void Weapon::stopActions() {
    stopAllRoutines();
    cancelCalls("shoot");
    isReloading = isBursting = false;
}

// A negative ammoLast means that no load was noted for the slot. With a magazine of 30 and a total
// of 12, an ammoLast of -1 loads 12, while 7 loads 7 and 0 leaves the weapon empty. A negative
// total keeps the weapon's own ammo. The result is written back in each of these cases.
void Weapon::restoreMagazine() {
    if (!weaponsAmmoSave.counts(currentWeaponIndex)) return;
    const int total = weaponsAmmoSave.ammoTotal[currentWeaponIndex];
    int& loaded = weaponsAmmoSave.ammoLast[currentWeaponIndex];
    if (total >= 0) ammo = loaded >= 0 ? loaded : std::min(total, magazine);
    loaded = ammo;
}

void Weapon::mountOnHead() {
    const Ref<Player_FPS> player = Nav_Level::currentPlayerFPS;
    if (!player) return;
    player->currentWeapon = this;
    head = player->cameraHead;
    object().setParent(head.get());
    // Set before snapToHead, so that the way to the raised place begins at the lowered one.
    currentOffSet = inactiveOffSet;
    snapToHead();
}

// Unless autoBurstMode forces Burst, only a negative mode is replaced, so a weapon left on Safe is
// still there when equipped again. From -1, a weapon with singleShot and burstShot but no autoShot
// gets Single.
void Weapon::chooseFirstFireMode() {
    if (autoBurstMode) {
        selectedFireMode = FireMode::Burst;
    } else if (selectedFireMode < 0) {
        selectedFireMode = autoShot     ? FireMode::Auto
                           : singleShot ? FireMode::Single
                           : burstShot  ? FireMode::Burst
                                        : FireMode::Safe;
    }
}

void Weapon::announce() {
    if (weaponName.empty()) return;
    const bool lookUp = WepGUI::instance && WepGUI::instance->useStingDataBase;
    Console_Msg::showMsg(lookUp ? StringDataBase::getString(weaponName) : weaponName, Narrator::Plain, nameTime);
}

/// So that the first shot does not stutter.
void Weapon::warmUpTemplates() {
    if (projectileInUse()) start("preLoadBulletWeapon", preLoadBulletWeapon());
    if (const TemplateRef spentCase = capsuleInUse()) spentCase->instantiate(outOfSight, Quat());
}

// Uses projectileInUse() without a test, because warmUpTemplates starts it only when there is a
// projectile.
Routine Weapon::preLoadBulletWeapon() {
    const Ref<Object> sample = projectileInUse()->instantiate(outOfSight, Quat());
    // It was never fired: should this routine be cut short, it must not expire as a miss.
    if (Bullet* bullet = sample->component<Bullet>()) bullet->ricochet = true;
    for (int frame = 0; frame < warmUpFrames; ++frame) co_await nextFrame();
    // The copy may already have gone during the frames waited.
    if (sample) sample->destroy();
}

Routine Weapon::activateWeapon() {
    co_await seconds(raiseTime);
    isActive = true;
}

// stopActions comes first because it would also end deActivateWeapon. isDropped then makes onFrame
// return before it reads a key during the half second that is left.
void Weapon::drop() {
    stopActions();
    isActive = false;
    isDropped = true;
    if (useWepGUI && WepGUI::instance) WepGUI::instance->clearGUI();
    // If another weapon was equipped in the meantime, the shared state already describes that one
    // and must stay.
    if (currentWeapon == this) {
        currentWeapon = nullptr;
        currentWeaponIndex = -1;
        if (Player_FPS::selectedPlayer) Player_FPS::selectedPlayer->wepIndex = 0;
    }
    if (!object().activeInHierarchy()) return object().destroy();
    start("deActivateWeapon", deActivateWeapon());
}

Routine Weapon::deActivateWeapon() {
    co_await seconds(putAwayTime);
    object().destroy();
}

void Weapon::dropWeapon() {
    if (currentWeapon) currentWeapon->drop();
}

// Raising goes through the routine and takes 0.35 seconds. Lowering is immediate, and takesInput
// refuses the trigger from then on.
void Weapon::wieldWeapon(bool activate) {
    if (!currentWeapon) return;
    if (activate) {
        currentWeapon->start("activateWeapon", currentWeapon->activateWeapon());
    } else {
        currentWeapon->isActive = false;
    }
}

void Weapon::describe(Type<Weapon>& type) {
    using T = Weapon;
    type.members<&T::currentWeapon, &T::weaponsAmmoSave, &T::currentWeaponIndex, &T::weaponName, &T::caliberNamer,
                 &T::useWepGUI, &T::wepModel, &T::muzzle, &T::extractor, &T::animator, &T::animVel>();
    type.members<&T::indexProjectile, &T::projectile, &T::capsule, &T::magazine, &T::ammo, &T::reloadTime,
                 &T::extraBulletChamber, &T::lockBolt, &T::rpmFire, &T::rpmVar, &T::burstLenght, &T::singleShot,
                 &T::burstShot, &T::autoShot, &T::autoBurstMode, &T::selectedFireMode, &T::delayShot, &T::delayTime>();
    type.members<&T::attachToHead, &T::smoothLook, &T::overrideGameMode, &T::headOffSet, &T::aimOffSet,
                 &T::inactiveOffSet, &T::translateFactor, &T::rotateFactor, &T::amplitude, &T::freq, &T::balancoAndroid,
                 &T::recoilMax, &T::recoilMin, &T::recoilCoef, &T::recoilSmooth, &T::aimRecoilFactor,
                 &T::crouchRecoilFactor, &T::backRecoil, &T::backRecoilSmooth>();
    type.members<&T::allowAim, &T::sightInitial, &T::normalFOV, &T::aimFOV, &T::aimSpeed, &T::sensX, &T::sensY,
                 &T::aimSensitivityFactor, &T::hideCHWhenActive, &T::hideCHWhenAiming, &T::hideAimingPoint,
                 &T::allowEnableDisable, &T::autoDisableCursor, &T::debugIsAiming>();
    type.members<&T::audioSource, &T::pitchMin, &T::pitchMax, &T::shotSnd, &T::selectSnd, &T::selectEmptySnd,
                 &T::reloadSnd, &T::unlockSnd, &T::emptySnd>();
    type.members<&T::isActive, &T::isBursting, &T::isReloading, &T::isAiming, &T::isTriggerDown, &T::isCrouching,
                 &T::isMoving, &T::head, &T::XSensitivity, &T::YSensitivity, &T::aimAngle, &T::rpmCurrent,
                 &T::firstShot, &T::firstAim, &T::currentOffSet, &T::recoil, &T::balanco, &T::recoilAngVel,
                 &T::addBackRecoil, &T::currentFOV, &T::t>();
    type.members<&T::equip, &T::drop, &T::reload, &T::shoot, &T::changeFireMode, &T::animateShot, &T::resetAnimation,
                 &T::dropWeapon, &T::wieldWeapon>();
}
