#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "shell/actions_block.h"

namespace engine {
class Button;
}

class Player_FPS;
class Player_PF;

/// `Nav_Level::playerType`.
namespace PlayerType {
inline constexpr int None = 0;
inline constexpr int Walker = 1;
inline constexpr int FirstPerson = 2;
}  // namespace PlayerType

/// One screen: what the player sees and clicks there, who walks it, and the ways to its neighbours.
class Nav_Level : public engine::Component {
public:
    static inline int playerType = PlayerType::None;
    static inline engine::Ref<Player_PF> currentPlayerPF;
    static inline engine::Ref<Player_FPS> currentPlayerFPS;

    bool allowInLevelList = false;  ///< `InitSavIndex` lists it.
    int backgroundNum = 0;
    ObjectList backgrounds;  ///< One shows at a time.
    // For these four, 0 is none and a negative number keeps what there is. Worlds and particles count from 1.
    int worldIndex = -1, particlesIndex = -1, musicIndex = -1, ambientSndIndex = -1;
    bool lockInventory = false;
    engine::Ref<engine::Object> player;
    engine::Ref<CameraPosition> defaultCamera;
    engine::AudioClipRef enterSound;

    engine::Ref<engine::Object> upTarget, leftTarget, rightTarget, backTarget;
    engine::Ref<engine::Object> upEnter, leftEnter, rightEnter, backEnter;  ///< Entry points at the neighbours.
    int upAct = 0, leftAct = 0, rightAct = 0, backAct = 0;
    bool upFade = true, leftFade = true, rightFade = true, backFade = true;
    std::array<engine::AudioClipRef, 4> customSound;  ///< Up, left, right, back.
    ObjectList targetAlternative;

    bool Up = false, Left = false, Right = false, Back = false;
    bool fpsPlayer = false;

    void activateLevel();
    /// Locks the pointer at the sights on a first-person screen and frees it on any other, where the shell's
    /// automatic handling allows: a load or a scene reached through a door may bring either kind.
    static void fitPointerToPlayer();
    void navUp() { leave(upTarget, upEnter, upAct, upFade, customSound[0]); }
    void navLeft() { leave(leftTarget, leftEnter, leftAct, leftFade, customSound[1]); }
    void navRight() { leave(rightTarget, rightEnter, rightAct, rightFade, customSound[2]); }
    void navBack() { leave(backTarget, backEnter, backAct, backFade, customSound[3]); }
    void set_background(int index);
    // `index` counts `targetAlternative` from 1; 0 closes the way.
    void set_upTarget(int index) { retarget(upTarget, index); }
    void set_leftTarget(int index) { retarget(leftTarget, index); }
    void set_rightTarget(int index) { retarget(rightTarget, index); }
    void set_backTarget(int index) { retarget(backTarget, index); }

    static void describe(engine::Type<Nav_Level>& type);

private:
    void onWake() override;

    void leave(const engine::Ref<engine::Object>& target, const engine::Ref<engine::Object>& enterPoint, int act,
               bool fade, const engine::AudioClipRef& sound);
    void retarget(engine::Ref<engine::Object>& target, int index);
    void setSurroundings();
    void showArrows();
    void placePlayer();
    void placeFirstPerson();
    void placeWalker();
    engine::Routine waitNavFade();
};

/// The four arrows that lead to the current screen's neighbours.
class Nav_Panel : public engine::Component {
public:
    std::array<engine::Ref<engine::Button>, 4> navButtons;  ///< Up, left, right, back.

    void Reset() { Refresh(false, false, false, false); }
    void Refresh(bool Up, bool Left, bool Right, bool Back);
    void navUp() { go("navUp"); }
    void navLeft() { go("navLeft"); }
    void navRight() { go("navRight"); }
    void navBack() { go("navBack"); }
    void clickNav();

    static void describe(engine::Type<Nav_Panel>& type);

private:
    void go(std::string_view message);
};
