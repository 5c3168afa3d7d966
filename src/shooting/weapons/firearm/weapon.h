#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "shooting/weapons/firearm/weapons_ammo_save.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

/// `Weapon::selectedFireMode`.
namespace FireMode {
inline constexpr int Safe = 0;
inline constexpr int Single = 1;
inline constexpr int Burst = 2;
inline constexpr int Auto = 3;
}  // namespace FireMode

/// What the first-person player holds: a firearm, or a lamp whose ammunition is its fuel. It stands on the root of its
/// template. weapon_input.cpp has its keys, weapon_firing.cpp the shot and the reload, weapon_pose.cpp its motion.
class Weapon : public engine::Component {
public:
    static inline engine::Ref<Weapon> currentWeapon;
    static inline WeaponsAmmoSave weaponsAmmoSave;
    static inline int currentWeaponIndex = 0;  ///< The player's slot; -1 for a weapon that was handed over directly.

    std::string weaponName;
    std::string caliberNamer;  ///< Shown when there is no projectile to name the calibre.
    bool useWepGUI = true;

    engine::Ref<engine::Object> wepModel;
    engine::Ref<engine::Object> muzzle;      ///< Shots leave along its forward axis. Each shot switches it on.
    engine::Ref<engine::Object> extractor;   ///< Cases leave along its up axis.
    engine::Ref<engine::Animator> animator;  ///< Is given "Shooting", "AnimVel" and "Locked".
    float animVel = 1;

    // Ammunition and firing.
    int indexProjectile = 0;  ///< Into both lists.
    engine::List<engine::TemplateRef> projectile, capsule;
    int magazine = 30;
    int ammo = 30;
    float reloadTime = 1;
    bool extraBulletChamber = true;  ///< A reload keeps the chambered round.
    bool lockBolt = true;            ///< The action stays open on an empty magazine.
    float rpmFire = 600;
    float rpmVar = 0;  ///< The rate's spread: either way when positive, downwards when negative.
    float burstLenght = 3;
    bool singleShot = true, burstShot = false, autoShot = true;
    bool autoBurstMode = false;             ///< Fires by itself for as long as it is raised.
    int selectedFireMode = FireMode::Auto;  ///< Below 0: the fastest of auto, single and burst that it has.
    bool delayShot = false;                 ///< The first shot of a pull follows its animation by `delayTime`.
    float delayTime = 0.25f;

    // Its place: metres from the head, along its own axes.
    bool attachToHead = true;
    bool smoothLook = true;
    int overrideGameMode = 0;  ///< The pose freezes in this mode.
    engine::Vec3 headOffSet, aimOffSet, inactiveOffSet;
    float translateFactor = 0.1f;  ///< Seconds to reach a new offset.
    float rotateFactor = 1;        ///< Hundreds of degrees a second, and at most one degree a frame.
    float amplitude = 1;           ///< Degrees of sway.
    float freq = 0.75f;            ///< Radians a second.
    float balancoAndroid = 0.5f;   ///< The share of the sway that is left on touch devices.

    // Recoil. The kick is a turn in degrees, drawn between the two bounds and at least halved, that the weapon chases
    // while it fades. Negative x lifts the muzzle.
    engine::Vec3 recoilMax{-90, 90, 0};
    engine::Vec3 recoilMin{-25, 10, 0};
    float recoilCoef = 1;
    float recoilSmooth = 1;  ///< At 1 a kick has faded in a third of a second. Below 0.5 slow frames make it shudder.
    float aimRecoilFactor = 2, crouchRecoilFactor = 2;
    float backRecoil = 0.05f;       ///< Metres.
    float backRecoilSmooth = 0.1f;  ///< Seconds.

    // Aiming.
    bool allowAim = true;
    int sightInitial = 15;  ///< The display's sight distance in metres.
    float normalFOV = 0;    ///< 0 for the cameras' default.
    float aimFOV = 20;
    float aimSpeed = 10;  ///< Zooms a second.
    float sensX = 1, sensY = 1;
    float aimSensitivityFactor = 0.125f;
    bool hideCHWhenActive = true, hideCHWhenAiming = true;
    bool hideAimingPoint = false;  ///< Hides the display's aim point while aiming.

    bool allowEnableDisable = true;  ///< The player may raise and lower it.
    bool autoDisableCursor = false;  ///< Freeing the cursor lowers it.
    bool debugIsAiming = false;      ///< Always aims, and fires with a free cursor.

    engine::Ref<engine::AudioSource> audioSource;  ///< The object's own when empty.
    float pitchMin = -0.3f, pitchMax = 0.1f;       ///< Added to the shot's pitch.
    engine::AudioClipRef shotSnd, selectSnd, selectEmptySnd, reloadSnd, unlockSnd, emptySnd;

    bool isActive = true;  ///< Raised.
    bool isBursting = false, isReloading = false, isAiming = false, isTriggerDown = false;
    bool isCrouching = false, isMoving = false;  ///< The player tells it.
    engine::Ref<engine::Object> head;
    float XSensitivity = 1, YSensitivity = 1;  ///< In force; the mouse look reads them.
    float aimAngle = 0;                        ///< Degrees by which the sight keys tilt it while aiming.
    engine::Vec3 recoilAngVel;                 ///< What is left of the last shot's kick.

    /// Makes it the current weapon, in the hands of the active screen's player.
    void equip(bool activateWeaponOnEquip);
    /// Lowers it and then destroys it.
    void drop();
    void reload();
    void shoot();
    void changeFireMode();
    void animateShot();
    void resetAnimation();

    // These act on the current weapon, if there is one.
    static void dropWeapon();
    static void wieldWeapon(bool activate);

    /// The projectile that it fires; empty when it has none.
    engine::TemplateRef projectileInUse() const;
    /// The aim's field of view is in force: the eye is at the sights.
    bool zoomedIn() const { return isAiming && t >= 1; }

    static void describe(engine::Type<Weapon>& type);

private:
    void onWake() override;
    void onDisable() override;
    void onFrame() override;
    void onLateFrame() override;

    void stopActions();
    void restoreMagazine();
    void mountOnHead();
    void chooseFirstFireMode();
    void announce();
    void warmUpTemplates();
    engine::Routine activateWeapon();
    engine::Routine deActivateWeapon();
    engine::Routine preLoadBulletWeapon();

    void drawRate();
    void followCursorLock();
    void keepAutoBurst();
    bool takesInput() const;
    void readRaisedInput();
    void readAimButton();
    void readTrigger();
    void applyFireMode();
    void readReloadKey();
    void readSightKeys();
    void readPlayKeys();
    void readDeveloperKeys();

    bool rateAllowsShot() const;
    /// Within a burst the next shot waits until strictly more than the interval has passed, so at 600 a minute and
    /// 60 frames a second a burst's shots are 7 frames apart where automatic fire's are 6.
    bool burstHoldsNextShot() const;
    void pullTrigger();
    void spendCartridge();
    void launchProjectile();
    void kick();
    engine::TemplateRef capsuleInUse() const;
    void lockBoltOpen();
    void fillMagazine();
    void playPlain(const engine::AudioClipRef& sound);
    void showAmmo() const;
    engine::Routine burstShoot();
    engine::Routine reloadWeapon();

    void chooseOffset();
    engine::Vec3 restingPlace() const;
    void snapToHead();
    void sway();
    void followHead();
    void settleRecoil();
    void zoom();

    bool isDropped = false;
    float rpmCurrent = 0;
    bool firstShot = false;  ///< The next shot is the first of this pull.
    bool firstAim = true;    ///< The aim button's last press started the aim.
    double timeLastShot = 0, timeLastRightMouse = 0;

    engine::Vec3 currentOffSet;
    engine::Quat recoil, balanco;  ///< The kick and the sway, as turns from the head's rotation.
    engine::Vec3 recoilVelocity, addBackRecoil, backRecoilVel;
    float currentFOV = 0;
    float t = 0;  ///< The zoom: 0 is the normal field of view, 1 the aim's.
};
