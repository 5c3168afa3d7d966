/*
 * Ties the movement controller, the held weapon and the save record together around one player
 * object. On each frame the crouch and movement state is read from the controller, the lock and
 * jump switches are pushed to it, and the aim is copied from the weapon; keys are read last, and
 * only in play mode. Weapon requests end in the three-argument changeWeapon, which replaces the
 * held weapon with a new instance. Scripted turns end in the two-argument setTargetLook, which
 * hands a target to the controller's mouse look. The selected player and the view flags are
 * static, so all players share them.
 */
#include "shooting/weapons/player/player_fps.h"

#include "adventure/interface/saves/sav_control.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "shell/cameras/camera_position.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/control_0.h"
#include "shell/settings/inputs.h"
#include "shell/touch/input_android.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/player/first_person_controller.h"
#include "shooting/weapons/shell_services.h"

using namespace engine;

namespace {

constexpr float reach = 10;  // Metres.
constexpr LayerMask reachableLayers = LayerMask::only(0).with(14);
constexpr float scriptedTurnSpeed = 0.5f;
constexpr int numberKeySlots = 8;

Quat heading(float degrees) {
    return angleAxis(degrees, worldUp);
}

Quat pitch(float degrees) {
    return angleAxis(degrees, worldRight);
}

/// A mouse slot that is still on its own button reaches objects as a click, and so is not read here.
bool pressedAsKey(Key slot, Key ownButton) {
    return slot != ownButton && input::pressed(slot);
}

}  // namespace

// Looks the controller up on first use, so the public methods also work before onStart. The frame
// methods use agent directly and rely on onStart having filled it.
Player_FPS::Controller& Player_FPS::controller() {
    if (!agent) agent = object().require<Controller>();
    return *agent;
}

void Player_FPS::onStart() {
    controller();
    if (useAnimation && !animator) animator = object().component<Animator>();

    // The initial weapon is only for a fresh start. With initialWeapon 2 and wepIndex 0 the player
    // takes slot 2; with wepIndex already 3, as after a restored record, slot 3 is taken instead.
    // While a game loads with wepIndex 0, no weapon is taken.
    if (!Sav_Control::gameLoading && initialWeapon > 0 && wepIndex == 0) {
        changeWeapon(initialWeapon, wepIsActive);
    } else if (wepIndex > 0) {
        changeWeapon(wepIndex, wepIsActive);
    }
}

void Player_FPS::onEnable() {
    timeLastEnable = gameTime();
}

void Player_FPS::onDisable() {
    // playerActive and lookFinished are static and would otherwise keep their values after this
    // player is gone, leaving a turn marked as running.
    playerActive = isMoving = false;
    lookFinished = true;
    if (Obj_Control::instance) Obj_Control::clearTargetObj(true);
}

void Player_FPS::selectPlayer() {
    selectedPlayer = this;
    selectedAgent = controller();
    playerActive = true;
    // Equips the held weapon again in its present state, so selecting a player does not raise a
    // lowered weapon.
    if (currentWeapon) currentWeapon->equip(wepIsActive);
}

void Player_FPS::onFrame() {
    if (useAnimation && animator) animator->setBool("Walking", isMoving);
    // Crouching is read before followWeapon, which passes it on to the weapon in the same frame.
    followCrouch();
    followMovement();
    // Written on every frame, so a value set on the controller alone lasts only until here; change
    // the fields of this class instead.
    agent->Lock_Move = lockPlayer;
    agent->allowJump = allowJump;
    followWeapon();

    if (Control_0::gameMode != Mode::Play) return;
    if (developerKeysOn()) readDeveloperKeys();
    readInteractionKeys();
}

void Player_FPS::followCrouch() {
    // Acts on the change alone, so the sound plays once for each crouch or rise.
    if (isCrouching == agent->isCrouching) return;
    isCrouching = agent->isCrouching;
    if (const AudioClipRef& sound = isCrouching && crouchSnd ? crouchSnd : standSnd) GuiSound::play(sound);
}

void Player_FPS::followMovement() {
    isMoving = glm::length(agent->moveInput) != 0;
    if (currentWeapon) currentWeapon->isMoving = isMoving;
}

void Player_FPS::followWeapon() {
    // The weapon decides the aim, and the controller only follows it. With no weapon and no aim
    // left to clear, neither branch runs and wepIsActive keeps its value.
    if (currentWeapon && currentWeapon->isActive) {
        wepIsActive = true;
        isAiming = agent->isAiming = currentWeapon->isAiming;
        currentWeapon->isCrouching = isCrouching;
    } else if (currentWeapon || agent->isAiming) {
        isAiming = agent->isAiming = wepIsActive = false;
    }
}

void Player_FPS::readDeveloperKeys() {
    if (input::pressed(Key::Alpha0) && currentWeapon) {
        currentWeapon->drop();
        currentWeapon = nullptr;
    }
    if (const int count = weapons.count(); count > 0) {
        // The index moves even when the slot it lands on is empty, so a second press steps past
        // the gap. With 4 entries and slot 1 held, the first press gives 0 and takes nothing, and
        // the next gives (0 + 4 - 1) % 4 = 3. Adding count keeps the remainder from going
        // negative.
        if (input::pressed(Key::LeftBracket)) takeSlotIfFilled(wepIndex = (wepIndex + count - 1) % count);
        if (input::pressed(Key::RightBracket)) takeSlotIfFilled(wepIndex = (wepIndex + 1) % count);
    }
    for (int slot = 1; slot <= numberKeySlots; ++slot) {
        // Relies on the digit keys having consecutive values from Alpha0 on.
        if (input::pressed(static_cast<Key>(static_cast<int>(Key::Alpha0) + slot))) takeSlotIfFilled(slot);
    }
}

void Player_FPS::takeSlotIfFilled(int slot) {
    // Slot 0 has to be refused here, because changeWeapon reads an index of 0 or less as a request
    // for the template it is passed.
    if (slot > 0 && weapons.hasIndex(slot) && weapons[slot]) changeWeapon(slot, true);
}

void Player_FPS::readInteractionKeys() {
    using Button = InputAndroid::KeyButton;
    // The left action wins when both are pressed in one frame, as the right one is only tested in
    // the else branch.
    if (input::pressed(Inputs::Q) || InputAndroid::LeftAction || pressedAsKey(Inputs::mouseLeft, Key::Mouse0)) {
        if (InputAndroid::LeftAction) InputAndroid::sendInput(Button::LeftAction, false);
        interactObj(true);
    } else if (input::pressed(Inputs::E) || InputAndroid::RightAction ||
               pressedAsKey(Inputs::mouseRight, Key::Mouse1)) {
        InputAndroid::sendInput(Button::RightAction, false);
        interactObj(false);
    }
}

void Player_FPS::interactObj(bool left) {
    // The ray leaves through the centre of the viewport, (0.5, 0.5), and whatever it meets first
    // within reach gets the message.
    const auto hit = castRay(mainCamera()->viewportRay(Vec2(0.5f)), reach, reachableLayers);
    if (hit) hit->object().send("keyPress", left);
}

void Player_FPS::changeWeapon(int index, bool activateWeaponOnEquip, const TemplateRef& weapon) {
    const TemplateRef chosen = index > 0 ? weapons[index] : weapon;
    // Checked before anything is dropped, so a failed change leaves the player with the old
    // weapon.
    if (!chosen || !chosen->prototype().component<Weapon>()) throw Error("there is no weapon for slot {}", index);

    if (currentWeapon) currentWeapon->drop();
    Weapon::currentWeaponIndex = index;
    // A weapon given as a template leaves the slot alone: with slot 3 held, index -1 sets
    // Weapon::currentWeaponIndex to -1 while wepIndex stays 3.
    if (index > 0) wepIndex = index;
    currentWeapon = chosen->instantiate(object().position(), object().rotation())->require<Weapon>();
    currentWeapon->equip(activateWeaponOnEquip);
}

void Player_FPS::changeWeapon(const TemplateRef& weapon, bool activateWeaponOnEquip) {
    changeWeapon(-1, activateWeaponOnEquip, weapon);
}

void Player_FPS::lockPlayerMove(bool lockMove) {
    // The field makes the lock last, since onFrame copies it out each time; the controller is set
    // as well so that it holds at once.
    lockPlayer = controller().Lock_Move = lockMove;
}

void Player_FPS::allowPlayerJump(bool lockJump) {
    allowJump = controller().allowJump = lockJump;
}

void Player_FPS::levelLook() {
    controller().m_MouseLook.m_CameraTargetRot = Quat();
}

void Player_FPS::setTargetLook(Quat character, float cameraFpsRot_x) {
    controller().m_MouseLook.setTargetLook(character, cameraFpsRot_x, scriptedTurnSpeed);
}

void Player_FPS::setTargetLook(const Object& lookTarget) {
    // Measured from the head, not the feet, so that the pitch is right at eye height. The yaw goes
    // to the body and the pitch to the head, and any roll is dropped.
    const Vec3 angles = toEuler(lookRotation(lookTarget.position() - cameraHead->position()));
    setTargetLook(heading(angles.y), angles.x);
}

void Player_FPS::setPosition(const Object& position, bool lookTo) {
    object().setPosition(position.position());
    if (lookTo) {
        // Only the yaw goes to the body, which keeps it upright; the pitch goes to the head alone.
        object().setLocalRotation(heading(position.localEuler().y));
        cameraHead->setLocalRotation(pitch(position.localEuler().x));
    }
    // Or the view would ease back to where the mouse last left it.
    setTargetLook(heading(object().localEuler().y), cameraHead->localEuler().x);
}

Player_FPSSav Player_FPS::saveValues(Player_FPSSav objSave) const {
    const Vec3 place = object().position();
    const Quat turn = object().rotation();
    objSave.isSelected = selectedPlayer == this;
    objSave.position = {place.x, place.y, place.z};
    objSave.rotation = {turn.x, turn.y, turn.z, turn.w};
    // This is the pitch in the world, while loadValues applies it as a local one. The two agree as
    // long as the body turns only about the vertical.
    objSave.cameraFpsRot_x = cameraHead->euler().x;
    objSave.attachCam = cameraHead->require<CameraPosition>().attachCam;
    objSave.lockPlayer = lockPlayer;
    objSave.allowJump = allowJump;
    objSave.smoothLook = smoothLook;
    objSave.smoothFactor = smoothFactor;
    objSave.angleLimit = angleLimit;
    objSave.isMoving = isMoving;
    objSave.isCrouching = isCrouching;
    objSave.isAiming = isAiming;
    objSave.useAnimation = useAnimation;
    objSave.initialWeapon = initialWeapon;
    // The held weapon is kept as no more than its slot and whether it is raised; onStart makes a
    // new instance from these.
    objSave.wepIndex = wepIndex;
    objSave.wepIsActive = wepIsActive;
    return objSave;
}

void Player_FPS::loadValues(const Player_FPSSav& objSave) {
    const auto& [x, y, z, w] = objSave.rotation;
    // The record holds x, y, z, w, but the constructor takes w first. Normalizing removes rounding
    // from storage, and turns a rotation of all zeros into no rotation.
    const Quat turn = glm::normalize(Quat(w, x, y, z));
    object().setPosition({objSave.position[0], objSave.position[1], objSave.position[2]});
    object().setRotation(turn);
    cameraHead->setLocalRotation(pitch(objSave.cameraFpsRot_x));
    setTargetLook(object().localRotation(), objSave.cameraFpsRot_x);
    cameraHead->require<CameraPosition>().attachCam = objSave.attachCam;
    lockPlayer = objSave.lockPlayer;
    allowJump = objSave.allowJump;
    smoothLook = objSave.smoothLook;
    smoothFactor = objSave.smoothFactor;
    angleLimit = objSave.angleLimit;
    isMoving = objSave.isMoving;
    isCrouching = objSave.isCrouching;
    isAiming = objSave.isAiming;
    useAnimation = objSave.useAnimation;
    initialWeapon = objSave.initialWeapon;
    wepIndex = objSave.wepIndex;
    wepIsActive = objSave.wepIsActive;
    // Comes last because selectPlayer equips the held weapon by wepIsActive, which has to be
    // restored by then.
    if (objSave.isSelected) selectPlayer();
}

void Player_FPS::checkValues(const Player_FPSSav& objSave) const {
    // Slot 0 passes as "no weapon". With 3 entries, slots 1 and 2 pass and 3 throws. loadValues
    // takes the slots unchecked, so this has to run first if a bad record is to leave the player
    // untouched.
    for (int slot : {objSave.initialWeapon, objSave.wepIndex}) {
        if (slot != 0 && !weapons.hasIndex(slot)) {
            throw Error("{} has no weapon slot {}, only {}", object().path(), slot, weapons.count());
        }
    }
}

void Player_FPSSav::describe(Type<Player_FPSSav>& type) {
    using T = Player_FPSSav;
    type.members<&T::isSelected, &T::position, &T::rotation, &T::cameraFpsRot_x, &T::attachCam, &T::lockPlayer,
                 &T::allowJump, &T::smoothLook, &T::smoothFactor, &T::angleLimit, &T::isMoving, &T::isCrouching,
                 &T::isAiming, &T::useAnimation, &T::initialWeapon, &T::wepIndex, &T::wepIsActive>();
}

void Player_FPS::describe(Type<Player_FPS>& type) {
    using T = Player_FPS;
    type.members<&T::selectedPlayer, &T::selectedAgent, &T::lookFinished, &T::playerActive, &T::agent, &T::cameraHead,
                 &T::lockPlayer, &T::allowJump, &T::smoothLook, &T::smoothFactor, &T::angleLimit, &T::useAnimation,
                 &T::animator, &T::weapons, &T::initialWeapon, &T::crouchSnd, &T::standSnd, &T::isMoving,
                 &T::isCrouching, &T::isAiming, &T::wepIndex, &T::wepIsActive, &T::currentWeapon>();
    type.members<&T::selectPlayer, &T::interactObj, &T::lockPlayerMove, &T::allowPlayerJump, &T::levelLook,
                 &T::setPosition, &Weapon::dropWeapon>();
    // Overloaded names have no single member pointer to list above, so each overload is registered
    // through a lambda of its own.
    type.operation("changeWeapon",
                   [](T& self, int index, bool raise, TemplateRef weapon) { self.changeWeapon(index, raise, weapon); });
    type.operation("changeWeapon", [](T& self, TemplateRef weapon, bool raise) { self.changeWeapon(weapon, raise); });
    type.operation("setTargetLook", [](T& self, Object& lookTarget) { self.setTargetLook(lookTarget); });
    type.operation("setTargetLook", [](T& self, Quat body, float head) { self.setTargetLook(body, head); });
}
