/*
 * Sets up a screen when it becomes current and sends the player on from it to a neighbour.
 * Activation applies surroundings, camera, arrows and player, then starts a wait that ends the
 * move by clearing Nav_Control::isNavigating. An arrow click runs the other way: the panel
 * messages the current level, which passes the target of that way to Nav_Control. The entry point
 * and arrival act come from Nav_Control's statics, so they must be set before a screen is
 * activated. The player type and current player are static too, and each activation rewrites them.
 */
#include "adventure/interface/screens/nav_level.h"

#include "adventure/interface/hub.h"
#include "adventure/interface/panels/inv_panel.h"
#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/screens/nav_control.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "shell/cameras/cam_control.h"
#include "shell/cameras/camera_position.h"
#include "shell/feedback/fade_tela.h"
#include "shell/game/control_0.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/player/player_fps.h"
#include "shooting/weapons/targets/target_count.h"

using namespace engine;

namespace {

// A fade that has only just begun may still show alpha 0, so the running flag counts as well as
// the alpha.
bool isDark(const Fade_Tela& fade) {
    return fade.running || fade.cv->alpha > 0;
}

}  // namespace

// The component on the player decides the kind; Player_PF is tested first and wins if both are
// there. With neither, fpsPlayer keeps the value it was given.
void Nav_Level::onWake() {
    if (!player) return;
    if (player->component<Player_PF>()) {
        fpsPlayer = false;
    } else if (player->component<Player_FPS>()) {
        fpsPlayer = true;
    }
}

void Nav_Level::activateLevel() {
    Obj_Control::instance->deselectObj(true, true);
    if (WepGUI::instance && TargetCount::currentTargetCount) TargetCount::currentTargetCount->clearCurrentTarget();
    setSurroundings();
    if (defaultCamera && !Sav_Control::gameLoading) defaultCamera->activateCamera();
    showArrows();
    placePlayer();
    hub().inv_Panel->locked = lockInventory;

    // With alpha already at 0 and no fade running, nothing is started here and waitNavFade ends
    // the move after one frame.
    if (hub().fade_view->cv->alpha > 0) hub().fade_view->FadeIn();
    hub().Play_Sound(enterSound);
    start(waitNavFade());
}

// Reads the static player type, so the answer is that of the screen activated last. Before any
// activation the type is None and the pointer is freed.
void Nav_Level::fitPointerToPlayer() {
    Control_0& control = *Control_0::instance;
    if (!control.allowAutoLockUnlock) return;
    playerType == PlayerType::FirstPerson ? control.lockCursor(true) : control.unLockCursor();
}

// The universe comes on whatever the four numbers are. Each number is applied on its own, so a
// screen can change the world and keep the music.
void Nav_Level::setSurroundings() {
    Nav_Control& control = *Nav_Control::instance;
    control.setUniverse(true);
    if (worldIndex >= 0) control.setWorld(worldIndex);
    if (particlesIndex >= 0) control.particlesStart(particlesIndex);
    if (musicIndex >= 0) hub().initMusic(musicIndex);
    if (ambientSndIndex >= 0) Cam_Control::instance->playBackground(ambientSndIndex);
}

// The flags are worked out afresh from the targets at each activation, so a value written to them
// from elsewhere lasts only until then.
void Nav_Level::showArrows() {
    Up = bool(upTarget);
    Left = bool(leftTarget);
    Right = bool(rightTarget);
    Back = bool(backTarget);
    Nav_Control::instance->refreshNavPanel(Up, Left, Right, Back);
}

// Both references are cleared first, so at most one is set afterwards and a screen without a
// player does not keep the previous screen's.
void Nav_Level::placePlayer() {
    playerType = PlayerType::None;
    currentPlayerPF = nullptr;
    currentPlayerFPS = nullptr;
    if (player) fpsPlayer ? placeFirstPerson() : placeWalker();
}

// The entry's rotation is split between body and head: angles of (10, 90, 0) turn the body to (0,
// 90, 0) and tilt the head to (10, 0, 0).
void Nav_Level::placeFirstPerson() {
    playerType = PlayerType::FirstPerson;
    currentPlayerFPS = player->require<Player_FPS>();
    Object& head = *currentPlayerFPS->cameraHead;
    const Ref<Object> entry = Nav_Control::enterPointLevel;

    if (entry) {
        player->setPosition(entry->position());
        player->setLocalEuler({0, entry->localEuler().y, 0});
    }
    currentPlayerFPS->selectPlayer();
    if (entry) head.setLocalEuler({entry->localEuler().x, 0, 0});
    // The angles are read back from body and head, so without an entry the look target is the pose
    // the player already has.
    currentPlayerFPS->setTargetLook(fromEuler(0, player->localEuler().y, 0), head.localEuler().x);
}

// The walker takes the entry's whole rotation, unlike the first-person player. An arrival act of 0
// means none.
void Nav_Level::placeWalker() {
    playerType = PlayerType::Walker;
    if (const Ref<Object>& entry = Nav_Control::enterPointLevel) {
        player->setPosition(entry->position());
        player->setRotation(entry->rotation());
    }
    currentPlayerPF = player->require<Player_PF>();
    currentPlayerPF->selectPlayer(false);
    if (Nav_Control::enterActLevel != 0) currentPlayerPF->doAct(Nav_Control::enterActLevel, true);
}

/// The move ends one frame after the view has cleared. A move that begins within that frame darkens the view again:
/// then it is for that move's screen to end it, and this wait ends as this screen goes off.
Routine Nav_Level::waitNavFade() {
    Ref<Fade_Tela> fade = hub().fade_view;
    // At least one frame passes here, even when the view is clear from the start.
    do {
        while (isDark(*fade)) co_await nextFrame();
        co_await nextFrame();
    } while (isDark(*fade));
    Nav_Control::isNavigating = false;
}

void Nav_Level::leave(const Ref<Object>& target, const Ref<Object>& enterPoint, int act, bool fade,
                      const AudioClipRef& sound) {
    if (target && Control_0::GameMode()) Nav_Control::instance->navigateToTarget(target, enterPoint, act, fade, sound);
}

// A negative index changes nothing. The old background goes off before the new one comes on, so
// choosing the one already shown leaves it showing.
void Nav_Level::set_background(int index) {
    if (index < 0) return;
    Ref<Object> next = backgrounds[index];
    setShown(backgrounds[backgroundNum], false);
    backgroundNum = index;
    setShown(next, true);
}

// Index 2 picks targetAlternative[1]; anything below 1 clears the target. The full activation that
// follows updates the arrows, and also repeats the enter sound and the placing of the player.
void Nav_Level::retarget(Ref<Object>& target, int index) {
    target = index < 1 ? nullptr : targetAlternative[index - 1];
    activateLevel();
}

void Nav_Level::describe(Type<Nav_Level>& type) {
    using T = Nav_Level;
    type.members<&T::playerType, &T::currentPlayerPF, &T::currentPlayerFPS, &T::allowInLevelList, &T::backgroundNum,
                 &T::backgrounds, &T::worldIndex, &T::particlesIndex, &T::musicIndex, &T::ambientSndIndex,
                 &T::lockInventory, &T::player, &T::defaultCamera, &T::enterSound, &T::fpsPlayer>();
    type.members<&T::upTarget, &T::leftTarget, &T::rightTarget, &T::backTarget, &T::upEnter, &T::leftEnter,
                 &T::rightEnter, &T::backEnter, &T::upAct, &T::leftAct, &T::rightAct, &T::backAct, &T::upFade,
                 &T::leftFade, &T::rightFade, &T::backFade, &T::customSound, &T::targetAlternative, &T::Up, &T::Left,
                 &T::Right, &T::Back>();
    type.members<&T::activateLevel, &T::navUp, &T::navLeft, &T::navRight, &T::navBack, &T::set_background,
                 &T::set_upTarget, &T::set_leftTarget, &T::set_rightTarget, &T::set_backTarget>();
}

// The order up, left, right, back must match navButtons. A closed arrow also stops blocking the
// pointer.
void Nav_Panel::Refresh(bool Up, bool Left, bool Right, bool Back) {
    const std::array open = {Up, Left, Right, Back};
    for (std::size_t way = 0; way < open.size(); ++way) {
        navButtons[way]->interactable = open[way];
        navButtons[way]->image().blocksPointer = open[way];
    }
}

void Nav_Panel::clickNav() {
    Obj_Control::instance->deselectObj(true, false);
}

// The message must match a method name that Nav_Level registers, so a rename has to be made in
// both places. The selection is dropped even when no level is current.
void Nav_Panel::go(std::string_view message) {
    if (!Control_0::GameMode(Allows::FreePlay)) return;
    clickNav();
    if (Nav_Control::currentLevel) Nav_Control::currentLevel->send(message, {}, Delivery::Required);
}

void Nav_Panel::describe(Type<Nav_Panel>& type) {
    using T = Nav_Panel;
    type.members<&T::navButtons, &T::Reset, &T::Refresh, &T::navUp, &T::navLeft, &T::navRight, &T::navBack,
                 &T::clickNav>();
}
