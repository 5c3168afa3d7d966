#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}
namespace FirstPersonTamsik {
class FirstPersonController;
}
class Weapon;

/// What a save keeps of a first-person player.
struct Player_FPSSav {
    bool isSelected = false;
    std::array<float, 3> position{};
    std::array<float, 4> rotation{};  ///< x, y, z, w.
    float cameraFpsRot_x = 0;         ///< The head's pitch.
    bool attachCam = true;
    bool lockPlayer = false;
    bool allowJump = true;
    bool smoothLook = true;
    float smoothFactor = 1;
    float angleLimit = 5;
    bool isMoving = false;
    bool isCrouching = false;
    bool isAiming = false;
    bool useAnimation = false;
    int initialWeapon = 0;
    int wepIndex = 0;
    bool wepIsActive = true;

    static void describe(engine::Type<Player_FPSSav>& type);
};

/// The first-person player as the rest of the game sees it: it holds the weapons, and can be placed, turned and locked.
class Player_FPS : public engine::Component {
public:
    using Controller = FirstPersonTamsik::FirstPersonController;

    static inline engine::Ref<Player_FPS> selectedPlayer;
    static inline engine::Ref<Controller> selectedAgent;
    static inline bool lookFinished = true;  ///< False while a scripted turn of the view runs.
    static inline bool playerActive = false;

    engine::Ref<Controller> agent;           ///< The object's own when empty.
    engine::Ref<engine::Object> cameraHead;  ///< Pitches the view, and carries a `CameraPosition` and the weapon.
    bool lockPlayer = false;
    bool allowJump = true;
    bool smoothLook = true;  ///< Only part of the save format.
    float smoothFactor = 1;  ///< How fast the view eases after the mouse.
    float angleLimit = 5;    ///< Degrees within which a scripted turn has arrived.
    bool useAnimation = false;
    engine::Ref<engine::Animator> animator;     ///< Is given "Walking".
    engine::List<engine::TemplateRef> weapons;  ///< By slot; slot 0 stays empty.
    int initialWeapon = 0;
    engine::AudioClipRef crouchSnd, standSnd;

    bool isMoving = false, isCrouching = false, isAiming = false;
    int wepIndex = 0;
    bool wepIsActive = true;
    engine::Ref<Weapon> currentWeapon;
    double timeLastEnable = 0;

    void selectPlayer();

    /// Takes the weapon of slot `index`, or `weapon` when that is 0 or less.
    void changeWeapon(int index, bool activateWeaponOnEquip, const engine::TemplateRef& weapon = {});
    void changeWeapon(const engine::TemplateRef& weapon, bool activateWeaponOnEquip);

    /// Sends "keyPress" to what is in the middle of the view.
    void interactObj(bool left);
    void lockPlayerMove(bool lockMove);
    void allowPlayerJump(bool lockJump);  ///< True allows it.

    void levelLook();
    /// Turns the body to `character` and the head to that pitch; `lookFinished` tells when they are there.
    void setTargetLook(engine::Quat character, float cameraFpsRot_x);
    void setTargetLook(const engine::Object& lookTarget);
    void setPosition(const engine::Object& position, bool lookTo);

    Player_FPSSav saveValues(Player_FPSSav objSave = {}) const;
    void loadValues(const Player_FPSSav& objSave);
    /// Throws when the record names a weapon slot that this player does not have.
    void checkValues(const Player_FPSSav& objSave) const;

    static void describe(engine::Type<Player_FPS>& type);

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    Controller& controller();
    void followCrouch();
    void followMovement();
    void followWeapon();
    void readDeveloperKeys();
    void takeSlotIfFilled(int slot);
    void readInteractionKeys();
};
