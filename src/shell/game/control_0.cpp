/*
 * Steers the game between its modes and decides what the global keys do. A pause stores the mode,
 * sets Idle and time scale 0 and opens the hub's menu; a resume undoes this. lockCursor and
 * unLockCursor keep the platform's cursor and the cursorLocked flag in step, while
 * cursorLockedPrevious holds the state to return to. A restart resets the shared state, loads the
 * start scene in a routine and then repeats the start-up on the same object.
 */
#include "shell/game/control_0.h"

#include "adventure/interface/dialogue/talk_control.h"
#include "adventure/interface/panels/label_panel.h"
#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/saves/save_load_gui.h"
#include "adventure/objects/actions/obj_action.h"
#include "adventure/objects/actions/obj_trigger.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/dropdown.h"
#include "shell/actions_block.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/gui_control.h"
#include "shell/settings/inputs.h"
#include "shell/settings/settings_control.h"
#include "shooting/weapons/firearm/weapon.h"

using namespace engine;

namespace {

constexpr int startScene = 0;

Gui_Control& hub() {
    return *Gui_Control::instance;
}

/// An open drop-down list is what Escape closes first, before the page that holds it.
bool closeOpenList(const Object& panel) {
    // Stops at the first open list, so one key press closes one list. The result tells the caller
    // that the press is used up.
    for (Dropdown* dropdown : panel.componentsBelow<Dropdown>()) {
        if (!dropdown->isOpen()) continue;
        dropdown->close();
        return true;
    }
    return false;
}

}  // namespace

Routine loadSceneWhenReady(int scene) {
    std::shared_ptr<SceneLoad> load = loadSceneAsync(scene);
    load->allowActivation = false;
    while (!load->done) {
        // Checked once a frame: activation is released when progress reaches the ready mark, and
        // the loop still waits for done before the awaiting routine goes on.
        if (load->progress >= SceneLoad::readyProgress) load->allowActivation = true;
        co_await nextFrame();
    }
}

bool Control_0::GameMode(int mode) {
    // Answered before the pause test, because a pause sets the mode to Idle and the pause menu
    // must still be able to save. Paused out of Play, Saving gives true and Interaction false. In
    // an unpaused Dialogue, Interaction gives true and FreePlay false.
    if (mode == Allows::Saving) return gameMode == Mode::Idle || gameMode == Mode::Play || gameMode == Mode::Inspect;
    if (gamePaused || gameMode == Mode::Idle || gameMode == Mode::Busy) return false;
    return mode != Allows::FreePlay || (gameMode != Mode::Inspect && gameMode != Mode::Dialogue);
}

void Control_0::onWake() {
    // When the claim fails the rest is skipped, so a duplicate neither rewrites the platform flags
    // nor reseeds the random numbers.
    if (!claimPersistentSingleton(instance, *this)) return;
    android = platform().info.kind == PlatformKind::Touch;
    html5 = platform().info.kind == PlatformKind::Browser;
    seedRandom(platform().info.tickCount);
}

void Control_0::onStart() {
    gameMode = Mode::Idle;
    gamePaused = false;
    unLockCursor();
    if (debug || directLevel > 0) {
        hub().Init_First(debug && debugLoadQS);
    } else {
        hub().ShowSplash();
    }
}

void Control_0::onFrame() {
    if (f1Quit && input::pressed(Key::F1)) platform().quit();
    if (input::pressed(Inputs::F7)) hub().restartGame();
    if (Inputs::menuKeyPressed()) {
        pauseGame();
    }
    if (input::pressed(Key::Tab) && (debug || input::held(Key::Delete))) toggleCursor();
    if (input::pressed(Key::F2)) toggleCursor();
    relockAfterLeaving();
    handleDeveloperKeys();
}

void Control_0::relockAfterLeaving() {
    if (relockCursorMode) {
        Vec2 screen = platform().screenSize();
        // Leaving the window only marks a relock as due. The mark survives from frame to frame
        // until reLockCursor clears it, so the key or button may come later.
        if (!Rect{0, 0, screen.x, screen.y}.contains(input::mousePosition())) relockCursorFocus = true;
        if (relockCursorFocus && cursorLocked && input::anyHeld()) reLockCursor();
    }
    // A browser gives the lock up by itself, and grants it again only in answer to a key or a click.
    if (html5 && cursorLocked && input::anyPressed() && !relockCursorFocus) reLockCursor();
}

void Control_0::handleDeveloperKeys() {
    if (input::held(Key::Delete) && input::pressed(Key::N)) {
        Console_Msg::showMsg("Current fps = " + formatNumber(1 / frameTime()));
    }
    if (input::held(Key::Delete) && input::pressed(Key::B)) stepFrameRate();
    // Delete has to come last: the other three keys are tested as held, Delete as newly pressed.
    if (input::held(Key::End) && input::held(Key::F) && input::held(Key::J) && input::pressed(Key::Delete)) {
        gameMode = Mode::Play;
        gamePaused = false;
        GuiSound::playEffect();
        logInfo("{}", stateLine());
    }
    if (input::pressed(Key::End)) {
        logInfo("{} / Action.gameModePreviousTrigger = {} / Trigger.gameModePreviousTrigger = {}", stateLine(),
                Obj_Action::gameModePreviousTrigger, Obj_Trigger::gameModePreviousTrigger);
    }
}

void Control_0::stepFrameRate() {
    struct Step {
        int from, to;
        const char* line;
    };
    // Each row leads from the current target to the next, so repeated presses run 20, 60, 120,
    // unlimited and 20 again. The loop must end at the first match: going on from 20 would also
    // match the rows for 60, 120 and -1 and arrive back at 20. A target outside the table stays as
    // it is.
    constexpr Step steps[] = {{20, 60, "60 fps"}, {60, 120, "120 fps"}, {120, -1, "unlocked fps"}, {-1, 20, "20 fps"}};

    hub().Play_Sound(HubSound::Confirm);
    for (const Step& step : steps) {
        if (platform().frameRateTarget != step.from) continue;
        platform().frameRateTarget = step.to;
        return Console_Msg::showMsg(step.line);
    }
}

std::string Control_0::stateLine() {
    return "gameMode = " + std::to_string(gameMode) + " cursorWaiting = " + formatBool(cursorWaiting) +
           " cursorLocked = " + formatBool(cursorLocked);
}

void Control_0::onFocus(bool focused) {
    if (focused) {
        if (relockCursorMode && relockCursorFocus && cursorLocked) reLockCursor();
        return;
    }
    if (html5) unLockCursor();
    // pauseGame is a toggle, so without the test for gamePaused, losing the focus during a pause
    // could resume the game.
    if (autoPauseFocus && !gamePaused) pauseGame();
}

void Control_0::pauseGame(bool overrideUser) {
    const bool saving = SaveLoadGUI::instance && isShown(SaveLoadGUI::instance->savingPanel);
    if (!overrideUser && (saving || isShown(hub().Loading_Panel))) return;
    // Panels come before the pause state. With a drop-down list open in the settings over the
    // pause menu, the first press closes the list, the second the settings, and the third resumes.
    // In Idle without a pause, as on the main menu, nothing is left to do.
    if (backOutOfPanel()) return;
    if (gamePaused) {
        resume();
    } else if (gameMode != Mode::Idle) {
        pause();
    }
}

bool Control_0::backOutOfPanel() {
    SettingsControl& settings = *SettingsControl::instance;
    if (SaveLoadGUI::isOpen()) {
        SaveLoadGUI::instance->clickBack();
    } else if (isShown(settings.inputAndroidPanel)) {
        settings.closeAndroidControls();
    } else if (Inputs::instance && isShown(Inputs::instance->pressKey_Panel)) {
        // That panel takes the key itself.
    } else if (isShown(settings.settingsPanel)) {
        if (!closeOpenList(*settings.settingsPanel)) settings.click_CloseSettings();
    } else if (isShown(hub().Credits_Panel)) {
        hub().click_credits();
    } else {
        return false;
    }
    // The empty branch for the key prompt ends here too: the press counts as used, so pauseGame
    // does not go on to resume behind the prompt.
    return true;
}

void Control_0::pause() {
    setTimeScale(0);
    gamePaused = true;
    // The mode must be stored before openMenu runs, which reads gameModePrevious to decide whether
    // saving is offered. The cursor call that follows likewise records the lock before it releases
    // it.
    gameModePrevious = std::exchange(gameMode, Mode::Idle);
    unlockCursorTemp();
    hub().openMenu();
    releaseUnusedAssets();
}

void Control_0::resume() {
    gameMode = gameModePrevious;
    // With automatic locking off, the pause left the cursor alone, so there is nothing to restore.
    if (allowAutoLockUnlock) cursorLockedPrevious ? lockCursor() : unLockCursor();
    hub().closeMenu();
    setTimeScale(1);
    gamePaused = false;
}

void Control_0::lockCursor(bool force) {
    // This comes before the force test: while this setting is on, even a forced lock ends as an
    // unlock.
    if (SettingsControl::android) return unLockCursor();
    if (!allowAutoLockUnlock && gameMode == Mode::Idle && !force) return;

    platform().setCursorLocked(true);
    platform().setCursorVisible(false);
    cursorLocked = true;
    // A locked pointer rests at the middle of the view by default, so an item being dragged is
    // moved there with it.
    if (hub().drag_image && hub().drag_image->object().activeInHierarchy()) {
        hub().drag_image->object().setPosition({mainCamera()->viewportToScreen(Vec2(0.5f)), 0});
    }
}

void Control_0::unLockCursor() {
    platform().setCursorLocked(false);
    platform().setCursorVisible(true);
    cursorLocked = false;
    platform().setCursorImage(hub().mainCursor, hub().cursorHotSpot);
}

void Control_0::toggleCursor() {
    // A menu, a pause or a load in mode 0 wants the pointer: locked, nothing on it could be pressed.
    if (!platform().cursorLocked() && !cursorLocked) {
        if (gameMode != Mode::Idle) lockCursor();
        return;
    }
    // Recorded as locked so that a later resume or relockCursorTemp locks the cursor again.
    cursorLockedPrevious = true;
    unLockCursor();
}

void Control_0::reLockCursor() {
    lockCursor(true);
    relockCursorFocus = false;
}

void Control_0::unlockCursorTemp(bool locked) {
    if (!allowAutoLockUnlock) return;
    // Without an argument the current state is recorded. A second such call before the relock
    // records false, since the cursor is free by then.
    cursorLockedPrevious = locked;
    unLockCursor();
}

void Control_0::relockCursorTemp(bool locked) {
    if (allowAutoLockUnlock && locked) lockCursor();
}

void Control_0::restartGame() {
    gameMode = Mode::Idle;
    gamePaused = false;
    // A restart may come out of a pause, which left the time scale at 0. resume is not used, as it
    // would bring back the interrupted mode.
    setTimeScale(1);
    Console_Msg::showMsg();
    hub().label_Panel->showLabel("");
    Talk_Control::instance->forceExitTalk();
    Obj_Control::instance->inventoryReset();
    ObjDataBase::Init_Obj();
    TalkDataBase::Init_Talk_DataBase();
    Sav_Control::instance->allowSaveGame = true;
    Weapon::dropWeapon();
    Weapon::weaponsAmmoSave = {};
    GuiSound::playClick();
    releaseUnusedAssets();
    start(AsynchronousLoad(startScene));
}

Routine Control_0::AsynchronousLoad(int scene) {
    // Leaves a frame in which the hub's loading panel can appear before the load begins.
    co_await nextFrame();
    co_await loadSceneWhenReady(scene);
    // A script of the old scene takes the cleared console as its cue for more lines.
    Console_Msg::showMsg();
    co_await seconds(1);
    // This object outlives the scene change, so its start-up is repeated by hand.
    onStart();
}

void Control_0::describe(Type<Control_0>& type) {
    using T = Control_0;
    type.members<&T::instance, &T::gameMode, &T::gameModePrevious, &T::gamePaused, &T::cursorLocked,
                 &T::cursorLockedPrevious, &T::cursorWaiting, &T::android, &T::html5, &T::directLevel>();
    type.members<&T::debug, &T::debugLoadQS, &T::f1Quit, &T::allowAutoLockUnlock, &T::forceCursorStats,
                 &T::cursorStartLocked, &T::cursorContinueLocked, &T::firstLevel, &T::initialGameMode,
                 &T::relockCursorMode, &T::autoPauseFocus, &T::relockCursorFocus>();
    type.members<&T::GameMode, &T::pauseGame, &T::lockCursor, &T::unLockCursor, &T::toggleCursor, &T::reLockCursor,
                 &T::restartGame, &T::AsynchronousLoad>();
    // The name is overloaded, so its plain address would be ambiguous. A lambda for each form
    // picks the overload.
    type.operation("unlockCursorTemp", [](T& self) { self.unlockCursorTemp(); });
    type.operation("unlockCursorTemp", [](T& self, bool locked) { self.unlockCursorTemp(locked); });
    type.operation("relockCursorTemp", [](T& self) { self.relockCursorTemp(); });
    type.operation("relockCursorTemp", [](T& self, bool locked) { self.relockCursorTemp(locked); });
}
