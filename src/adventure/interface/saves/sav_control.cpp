/*
 * Writes the running game into a slot file and brings it back, in routines that stretch over
 * several frames. A save gathers and writes everything before its first wait, then shows its
 * notices and takes the thumbnail. A load reads and checks the file while the old game is still
 * whole, then resets the game-wide state, loads the scene, restores the objects and fades in.
 * gameSaving and gameLoading keep the two from overlapping. saveSlot names the target and returns
 * to the quick slot afterwards, while the first entry of saveSlots carries the records of all
 * scenes from one save to the next.
 */
#include "adventure/interface/saves/sav_control.h"

#include <algorithm>

#include "adventure/interface/dialogue/talk_control.h"
#include "adventure/interface/hub.h"
#include "adventure/interface/saves/obj_save.h"
#include "adventure/interface/saves/save_load_gui.h"
#include "adventure/interface/saves/save_slot.h"
#include "adventure/interface/screens/nav_level.h"
#include "adventure/objects/inventory/obj_control.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/machine.h"
#include "engine/render/video.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "shell/cameras/cam_control.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/fade_tela.h"
#include "shell/feedback/flash_color.h"
#include "shell/game/control_0.h"
#include "shell/settings/inputs.h"
#include "shell/settings/settings_control.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/firearm/weapon.h"

using namespace engine;

namespace {

constexpr const char* lastSlotKey = "lastSaveSlot";
constexpr float fadeSpeed = 3;
constexpr float noticeTime = 1;

constexpr int gameSavedText = 12;
constexpr int gameLoadedText = 13;
constexpr Bilingual saveFailed{"The game could not be saved.", "Não foi possível salvar o jogo."};
constexpr Bilingual loadFailed{"This saved game cannot be loaded.", "Não é possível carregar este jogo salvo."};

/// A slot's name becomes part of a path, so nothing else is taken for one.
bool isSlotName(const std::string& name, const std::string& quickSlot) {
    auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    // The test for an empty name is needed because all_of is true for an empty range. "12" passes,
    // while "-1" and "../3" do not.
    return name == quickSlot || (!name.empty() && std::all_of(name.begin(), name.end(), isDigit));
}

void showSavingPanels(bool shown) {
    hub().Loading_Panel->setActive(shown);
    if (SaveLoadGUI::instance) setShown(SaveLoadGUI::instance->savingPanel, shown);
}

/// Gives the slot one table of the right length for each scene.
void fitTables(SaveSlot& slot, const List<int>& objectCounts) {
    // The second term gives the active scene a table even when objectCounts is too short. Counts
    // of 5 and 8 with scene index 3 make four tables, of lengths 5, 8, 0 and 0. Records within the
    // new lengths stay, so those of the other scenes go into the next file as well.
    slot.sceneData.resize(std::max(objectCounts.count(), slot.sceneIndex + 1));
    for (int scene = 0; scene < slot.sceneData.count(); ++scene) {
        slot.sceneData[scene].saveDataArray.resize(objectCounts.hasIndex(scene) ? std::max(objectCounts[scene], 0) : 0);
    }
}

void gatherGame(SaveSlot& slot, const List<int>& objectCounts) {
    // Set first, because fitTables sizes the tables by it and the last line picks its table with
    // it.
    slot.sceneIndex = activeSceneIndex();
    slot.slotDateTimeTxt = formatDateTime(platform().localTime());
    Nav_Control::instance->saveValues(slot);
    slot.inventorySaved = Obj_Control::inventory;
    slot.objCustomSave = Obj_Control::instance->objCustom->objCustomSave;
    slot.weaponsAmmoSave = Weapon::weaponsAmmoSave;
    fitTables(slot, objectCounts);
    Obj_Save::gatherAll(slot.sceneData[slot.sceneIndex]);
}

/// Ends whatever the running game is showing or playing.
void clearGameAway() {
    hub().Loading_Panel->setActive(true);
    hub().MainMenu_Panel->setActive(false);
    if (SaveLoadGUI::instance) SaveLoadGUI::instance->close();
    if (WepGUI::instance) WepGUI::instance->clearGUI();

    // Idle mode keeps onFrame from taking the save and load keys while the old game is being
    // cleared.
    Control_0::gameMode = Mode::Idle;
    Control_0::gamePaused = false;
    // The old game may have been running at another time scale, and the load that follows waits
    // with seconds, not realSeconds.
    setTimeScale(1);

    Talk_Control::instance->forceExitTalk();
    Obj_Control::noResidual = false;
    Obj_Control::instance->deselectObj(true, true);
    // Nav_Control may be missing here, as may the two panels above. The other singletons are used
    // without a test, so they have to exist before loadGame is called.
    if (Nav_Control::instance) Nav_Control::instance->closeAll();
    Console_Msg::instance->clearAll();

    hub().initMusic(HubSound::NoMusic);
    Cam_Control::instance->playBackground(0);
    hub().flash_Color->FlashCurto(Flash::Stop);
    hub().Play_Sound(HubSound::Confirm);
}

// Weapon::weaponsAmmoSave is static, so loading a scene would not clear it. The reset runs before
// the scene is loaded, and restoreGame later puts the slot's values over it.
void resetGameWideState() {
    Obj_Control::instance->inventoryReset();
    ObjDataBase::Init_Obj();
    TalkDataBase::Init_Talk_DataBase();
    Weapon::weaponsAmmoSave = {};
}

/// A load may begin in a menu, or on a screen of another kind than the one that it brings back.
void fitViewToScreen() {
    const Ref<CameraPosition>& spot = Nav_Control::currentLevel->require<Nav_Level>().defaultCamera;
    // The default camera steps in when the restored state has left no camera position current, so
    // a restored view is not overridden.
    if (spot && !Cam_Control::currentCameraPosition) spot->activateCamera();
    Nav_Level::fitPointerToPlayer();
}

// The order matters: the navigation is reset before its saved values are loaded, and the inventory
// is set before its display is refreshed. fitViewToScreen comes last because it needs the current
// screen and camera.
void restoreGame(const SaveSlot& slot) {
    Nav_Control::instance->resetAll();
    Cam_Control::instance->setCurrentCameraConfig(nullptr);
    Obj_Control::inventory = slot.inventorySaved;
    Obj_Control::instance->Inventario_Refresh();
    // The slot has to hold this value and the ammunition below, since both are dereferenced;
    // gatherGame sets them at each save.
    Obj_Control::instance->objCustom->objCustomSave = *slot.objCustomSave;
    Weapon::weaponsAmmoSave = *slot.weaponsAmmoSave;

    Obj_Save::applyAll(slot.sceneData[slot.sceneIndex]);
    Nav_Control::instance->loadValues(slot);
    fitViewToScreen();
}

}  // namespace

void Sav_Control::onWake() {
    if (!claimPersistentSingleton(instance, *this)) return;
    savePath = platform().info.dataFolder.string() + "/";
    if (saveName.empty()) saveName = platform().info.productName;
    saveSlot = quickSlot;
    // The stored text may become part of a file name, so it passes the same test as any slot name.
    // If it fails, lastSaveSlot stays as it was.
    if (std::string stored = preferences().getText(lastSlotKey); isSlotName(stored, quickSlot)) lastSaveSlot = stored;
    scenesTotal = objsTotal.count();
}

// writeSlot uses the first slot without a test, so one has to exist before the first save. A load
// replaces it with the slot that was read.
void Sav_Control::onStart() {
    saveSlots = {std::make_shared<SaveSlot>()};
    fitTables(*saveSlots[0], objsTotal);
}

void Sav_Control::onFrame() {
    if (!isActive || gameLoading || gameSaving || isShown(SettingsControl::instance->settingsPanel)) return;

    // A browser keeps F5 for itself.
    const bool saveKey = input::pressed(Inputs::F5) || (Control_0::html5 && input::pressed(Inputs::F4));
    // A save needs Play mode, while a load works in every mode but Idle. If both keys go down in
    // one frame, a successful save has already set Idle, so the load does not begin.
    if (Control_0::gameMode == Mode::Play && saveKey) quickSave(true);
    if (Control_0::gameMode != Mode::Idle && input::pressed(Inputs::F9)) quickLoad();
}

// With the saveName "Game", slot "3" gives "GameSave3.sav" in the data folder. The thumbnail
// differs just in its extension.
std::string Sav_Control::slotFile(const std::string& slot) const {
    return savePath + saveName + "Save" + slot + ".sav";
}

std::string Sav_Control::thumbnailFile(const std::string& slot) const {
    return savePath + saveName + "Save" + slot + ".png";
}

bool Sav_Control::existLoadFile() const {
    // The name is tested before a path is built from it.
    return isSlotName(saveSlot, quickSlot) && fileExists(slotFile(saveSlot));
}

void Sav_Control::quickSave(bool showMsg) {
    saveSlot = quickSlot;
    saveGame(showMsg);
}

void Sav_Control::saveGame(bool showMsg) {
    if (isActive) {
        hub().Play_Sound(HubSound::Confirm);
        start(saveDataToDisk(showMsg));
    }
    // start has run the routine up to its first wait, so gameSaving now tells whether the save
    // went through. If not, the slot is put back here; if so, the routine still needs it and puts
    // it back itself. During a load the name is left alone.
    if (!gameSaving && !gameLoading) saveSlot = quickSlot;
}

bool Sav_Control::maySave() const {
    // This also protects gatherGame, which uses Nav_Control::instance without a test.
    const bool onAScreen = Nav_Control::instance && Nav_Control::currentLevel;
    return Control_0::GameMode(Allows::Saving) && allowSaveGame && !gameSaving && !gameLoading && onAScreen &&
           isSlotName(saveSlot, quickSlot);
}

Routine Sav_Control::saveDataToDisk(bool showMsg) {
    if (!maySave()) co_return logInfo("No Save now...");
    // The file is written before any flag or mode changes, so a failure leaves nothing to undo in
    // the running game.
    if (!writeSlot()) co_return SaveLoadGUI::tell(saveFailed.text());

    gameSaving = true;
    gameModePreviousSave = std::exchange(Control_0::gameMode, Mode::Idle);
    // The thumbnail needs its own copy of the name, because saveSlot is back on the quick slot
    // before the picture is taken.
    lastSaveSlot = screenShotSlot = saveSlot;
    preferences().setText(lastSlotKey, lastSaveSlot);

    // A quick save skips the panel and the one-second wait, and so holds up play for about a
    // frame.
    if (saveSlot != quickSlot) {
        showSavingPanels(true);
        co_await realSeconds(1);
    }
    co_await nextFrame();

    showSavingPanels(false);
    // A pause that the save began in may have ended meanwhile.
    if (gameModePreviousSave != Mode::Idle) Control_0::gameMode = gameModePreviousSave;
    gameSaving = false;
    if (showMsg) Console_Msg::showMsgSeq(StringDataBase::getString(gameSavedText), Narrator::Plain, noticeTime);
    saveSlot = quickSlot;
    // Comes after the saving panels have been hidden, so that they are not in the picture.
    start(captureScreenshot());
}

// A write that reports a problem is turned into an exception, so that failures in gathering,
// encoding and writing all end in one log line and false.
bool Sav_Control::writeSlot() {
    try {
        gatherGame(*saveSlots[0], objsTotal);
        WriteResult written = writeFileSafely(slotFile(saveSlot), saveSlots[0]->encode());
        if (!written) throw Error("{}", written.problem);
        return true;
    } catch (const std::exception& problem) {
        logWarning("{} was not written: {}", slotFile(saveSlot), problem.what());
        return false;
    }
}

Routine Sav_Control::captureScreenshot() {
    // The name is fixed before the wait, so a later change of screenShotSlot cannot send the
    // picture to another slot.
    const std::string file = thumbnailFile(screenShotSlot);
    co_await endOfFrame();
    try {
        WriteResult written = writeFileSafely(file, captureScreen().encodePng());
        if (!written) throw Error("{}", written.problem);
    } catch (const std::exception& problem) {
        // The picture that stands there may be another game's, which has just saved the same slot.
        logWarning("{} was not written: {}", file, problem.what());
    }
    returnFreedMemory();  // The picture and its file came to megabytes.
}

void Sav_Control::quickLoad() {
    saveSlot = quickSlot;
    loadGame();
}

void Sav_Control::loadGame() {
    // Reading comes before clearing, so a missing or refused file leaves the running game as it
    // is.
    if (std::shared_ptr<SaveSlot> slot = isActive ? readSlot() : nullptr) {
        clearGameAway();
        start(loadDataFromDisk(slot));
    }
}

void Sav_Control::loadDataFromDiskCall() {
    if (!Control_0::GameMode(Allows::Saving)) return logInfo("No Load now...");
    if (std::shared_ptr<SaveSlot> slot = readSlot()) start(loadDataFromDisk(slot));
}

bool Sav_Control::checkLoadFile() {
    // The slot that was read is dropped again; loadGame reads the file anew. After success
    // saveSlot still names it, after a refusal it is back on the quick slot.
    return isActive && readSlot();
}

std::shared_ptr<SaveSlot> Sav_Control::readSlot() {
    // Leaves saveSlot alone, because the save or load in progress may still be using it. The other
    // failures below do put it back.
    if (gameSaving || gameLoading) {
        logInfo("No Load now...");
        return nullptr;
    }
    if (existLoadFile()) {
        try {
            auto slot = std::make_shared<SaveSlot>(SaveSlot::read(slotFile(saveSlot)));
            slot->checkFit(objsTotal);
            return slot;
        } catch (const std::exception& problem) {
            logWarning("{} is refused: {}", slotFile(saveSlot), problem.what());
            SaveLoadGUI::tell(loadFailed.text());
        }
    } else {
        logInfo("No file found to Load...");
    }
    saveSlot = quickSlot;
    return nullptr;
}

Routine Sav_Control::loadDataFromDisk(std::shared_ptr<SaveSlot> slot) {
    gameLoading = true;
    // finishLoading restores this mode, so a loaded game starts in Play wherever the load began.
    gameModePreviousSave = Mode::Play;
    Control_0::gameMode = Mode::Idle;
    resetGameWideState();
    // The loaded slot becomes the game so far, so the next save builds on its records, those of
    // other scenes included.
    saveSlots = {slot};

    co_await seconds(1);
    co_await nextFrame();
    co_await loadSceneWhenReady(slot->sceneIndex);

    bool restored = false;
    guarded(*this, "loading", [&] {
        restoreGame(*slot);
        // Reached only when restoreGame has run to its end. Otherwise the flag stays false and
        // finishLoading reports the failure.
        restored = true;
    });
    co_await finishLoading(restored);
}

// Runs after a failed restore too, so that the loading panel goes away and the flags are released
// in either case.
Routine Sav_Control::finishLoading(bool restored) {
    Ref<Fade_Tela> fade = hub().fade_screen;
    co_await nextFrame();
    Control_0::gameMode = gameModePreviousSave;
    co_await fade->toBlack(fadeSpeed);
    fade->FadeBlack();
    co_await realSeconds(1);

    // Hidden while the screen is black, so that the change from panel to game is not seen.
    hub().Loading_Panel->setActive(false);
    if (restored) {
        Console_Msg::showMsgSeq(StringDataBase::getString(gameLoadedText), Narrator::Plain, noticeTime);
    } else {
        SaveLoadGUI::tell(loadFailed.text());
    }
    co_await fade->toClear(fadeSpeed);
    fade->FadeWhite();
    // Play mode is already back, so until this point it is this flag that holds off saving and
    // loading.
    gameLoading = false;
    saveSlot = quickSlot;
    // The load may have cut off a scripted sequence that had cleared this flag and can no longer
    // set it again.
    allowSaveGame = true;
}

void Sav_Control::describe(Type<Sav_Control>& type) {
    using T = Sav_Control;
    type.members<&T::instance, &T::gameSaving, &T::gameLoading, &T::scenesTotal, &T::saveTotal, &T::isActive,
                 &T::saveOnQuit, &T::saveName, &T::objsTotal, &T::savePath, &T::quickSlot, &T::saveSlot,
                 &T::screenShotSlot, &T::lastSaveSlot, &T::saveSlots, &T::gameModePreviousSave, &T::allowSaveGame>();
    type.members<&T::saveGame, &T::quickSave, &T::loadGame, &T::quickLoad, &T::loadDataFromDiskCall,
                 &T::existLoadFile>();
}
