/*
 * Turns the game state into what the interface shows, and button presses into calls on the game,
 * save and inventory controls. Each frame the mode decides the waiting cursor, the crosshair and
 * the navigation panel. Control_0 opens and closes the pause menu here once it has changed the
 * mode, while the menu's own buttons go back through Control_0. Music and one-shots share one
 * source on the main camera and obey the two mute flags.
 */
#include "shell/game/gui_control.h"

#include "adventure/interface/panels/inv_panel.h"
#include "adventure/interface/panels/inv_slot.h"
#include "adventure/interface/panels/label_panel.h"
#include "adventure/interface/panels/verb_panel.h"
#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/saves/save_load_gui.h"
#include "adventure/interface/screens/nav_control.h"
#include "adventure/interface/screens/nav_level.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "shell/actions_block.h"
#include "shell/cameras/cam_control.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/fade_tela.h"
#include "shell/feedback/flash_color.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/control_0.h"
#include "shell/settings/inputs.h"
#include "shell/settings/settings_control.h"

using namespace engine;

namespace {

// Both the platform flag and the inventory option are needed. The toggle is hidden in that case,
// because its choice would be overruled.
bool coinIsForced() {
    return Control_0::android && Obj_Control::instance->forceAndroidVerbCoin;
}

}  // namespace

void Gui_Control::onWake() {
    // The build test comes first, so a hub that fails it does not claim the shared instance.
    if (!keepOnThisBuild() || !claimPersistentSingleton(instance, *this)) return;
    Som = mainCamera()->object().require<AudioSource>();
    // The search below covers active objects only, so slots on a panel that is still switched off
    // would be missing from inv_Slot.
    inv_Panel->object().setActive(true);
    const std::vector<Inv_Slot*> slots = findAll<Inv_Slot>(Search::Active);
    Obj_Control::inv_Slot.assign(slots.begin(), slots.end());
}

void Gui_Control::onStart() {
    if (coinIsForced() && toggleUseCoinVerb) toggleUseCoinVerb->object().setActive(false);
    setShown(Drag_Image, false);
}

void Gui_Control::onFrame() {
    const int mode = Control_0::gameMode;
    bool waiting = mode == Mode::Busy || (mode == Mode::Dialogue && Console_Msg::isShowingMsg());
    // Acts on a change only; setWaitingCursor stores the new state, which keeps this from running
    // again in the next frame.
    if (Control_0::cursorWaiting != waiting) setWaitingCursor(waiting);
    const bool pointAndClick = Nav_Control::instance && Nav_Level::playerType != PlayerType::FirstPerson;
    // While useCrossHair is set, this overrides crossHairOn and crossHairOff each frame, so hiding
    // it for longer takes hideCH. With useCrossHair off, the crosshair is left as the last call
    // set it.
    if (useCrossHair) setShown(crossHair, mode == Mode::Play && !hideCH && !pointAndClick);
    nav_Panel->object().setActive(mode == Mode::Play && !Nav_Control::isNavigating);

    if (input::pressed(Inputs::Backspace)) console_msg->SkipAll();
    if (input::pressed(Inputs::C)) SettingsControl::instance->setCrossHair(!SettingsControl::showCrossHair);
}

void Gui_Control::Play_Sound(int slot, float volume) {
    Play_Sound(Sounds[slot], volume);
}

void Gui_Control::Play_Sound(const AudioClipRef& clip, float volume) {
    if (!Mute_Sound) Som->playOnce(clip, volume);
}

void Gui_Control::initMusic(int soundIndex) {
    // Asking for the current track again does not start it over: it plays on, or starts if it was
    // silent and neither mute is set.
    if (Som->clip == Sounds[soundIndex]) {
        if (!Som->playing() && !Mute_Music && !Mute_Sound) Som->play();
    } else if (soundIndex == HubSound::NoMusic) {
        Som->clip = nullptr;
    } else {
        Som->clip = Sounds[soundIndex];
        // The clip is set even when muted. A later call with the same index then finds it in place
        // and, once both mutes are off, starts it through the first branch.
        if (Mute_Music) {
            Som->pause();
        } else if (!Mute_Sound) {
            Som->play();
        }
    }
}

void Gui_Control::setWaitingCursor(bool waiting) {
    Control_0::cursorWaiting = waiting;
    setShown(waitIcon, waiting);
    // There is no pointer image to change here, so the icon alone shows the wait.
    if (Control_0::android) return;
    platform().setCursorImage(waiting ? waitCursor : mainCursor, waiting ? cursorWaitHotSpot : cursorHotSpot);
}

void Gui_Control::setCrossHair(bool set) {
    useCrossHair = set;
    setShown(crossHair, set);
}

void Gui_Control::crossHairOn() {
    setShown(crossHair, true);
}

void Gui_Control::crossHairOff() {
    setShown(crossHair, false);
}

void Gui_Control::openMenu() {
    const Sav_Control& saves = *Sav_Control::instance;
    // The pause has already set gameMode to Idle, so the interrupted mode is what counts. After a
    // pause in Dialogue the save buttons are disabled; after one in Play they follow
    // allowSaveGame.
    const int mode = Control_0::gameModePrevious;
    save_Button->interactable = (mode == Mode::Play || mode == Mode::Inspect) && saves.allowSaveGame;
    for (const Ref<Button>& button : saveButtonsInteract) button->interactable = save_Button->interactable;
    load_Button->interactable = saves.existLoadFile();

    GuiSound::playEffect();
    Pause_Panel->setActive(true);
    muteSources(true);
}

void Gui_Control::closeMenu() {
    GuiSound::playEffect();
    Pause_Panel->setActive(false);
    // A player who has muted the sound keeps it muted after the menu closes.
    if (!Mute_Sound) muteSources(false);
}

void Gui_Control::muteSources(bool mute) {
    Som->mute = mute;
    Cam_Control::instance->soundSource->mute = mute;
}

void Gui_Control::click_menu() {
    Control_0::instance->pauseGame();
}

void Gui_Control::click_play() {
    // Requested while the click is being handled, since a browser grants the lock only in answer
    // to a key or a click.
    Control_0::instance->lockCursor();
    GuiSound::playEffect();
    Init_First(false);
}

void Gui_Control::click_PlayContinue() {
    GuiSound::playEffect();
    Sav_Control& saves = *Sav_Control::instance;
    // The last used slot becomes the current one before the check, and stays so if the check fails
    // and the menu remains.
    saves.saveSlot = saves.lastSaveSlot;
    if (saves.checkLoadFile()) Init_First(true);
}

void Gui_Control::click_credits() {
    GuiSound::playEffect();
    // A toggle, so the same call opens the panel from its button and closes it from Control_0's
    // key handling.
    Credits_Panel->setActive(!Credits_Panel->active());
}

void Gui_Control::click_quit() {
    GuiSound::playEffect();
    if (Sav_Control::instance->saveOnQuit) Sav_Control::instance->quickSave(false);
    platform().quit();
}

void Gui_Control::saveGame() {
    // From the pause menu this toggle resumes the game, so the save begins with the interrupted
    // mode back in place and time running.
    Control_0::instance->pauseGame();
    Sav_Control::instance->saveGame(true);
}

void Gui_Control::loadGame() {
    Sav_Control::instance->loadGame();
    // The menu closes only if a load is under way; otherwise the player stays in it.
    if (Sav_Control::gameLoading) closeMenu();
}

void Gui_Control::restartGame() {
    // A pause also has the mode Idle, so the mode alone cannot tell it from the main menu. Paused
    // out of Play, gamePaused is true and the time scale 0, so a restart is allowed; on the main
    // menu, with no pause and scale 1, it is refused.
    bool betweenGames = Control_0::gameMode == Mode::Idle && !Control_0::gamePaused && timeScale() == 1;
    if (betweenGames || isShown(SettingsControl::instance->settingsPanel)) return;
    if (SaveLoadGUI::isOpen() || Sav_Control::gameLoading) return;

    // A level may set a mode while the first start is still fading it in.
    stopAllRoutines();
    // While this panel is shown, Control_0 also ignores an ordinary pause request, so the pause
    // key cannot interrupt the restart.
    Loading_Panel->setActive(true);
    closeMenu();
    Som->stop();
    Cam_Control::instance->soundSource->stop();
    muteSources(false);
    Control_0::instance->restartGame();
}

void Gui_Control::Inventory_PageNext() {
    // This pair works while nothing is dragged and the _dragging pair while something is, so a
    // page button wired to both turns one page.
    if (!isShown(Drag_Image)) Obj_Control::instance->Inventory_PageNext(true);
}

void Gui_Control::Inventory_PagePrev() {
    if (!isShown(Drag_Image)) Obj_Control::instance->Inventory_PagePrev(true);
}

void Gui_Control::Inventory_PageNext_dragging() {
    if (isShown(Drag_Image)) Obj_Control::instance->Inventory_PageNext(false);
}

void Gui_Control::Inventory_PagePrev_dragging() {
    if (isShown(Drag_Image)) Obj_Control::instance->Inventory_PagePrev(false);
}

void Gui_Control::Inspect_PageNext() {
    Obj_Control::instance->Inspect_PageNext();
}

void Gui_Control::Inspect_PagePrev() {
    Obj_Control::instance->Inspect_PagePrev();
}

void Gui_Control::Inspect_Off() {
    Obj_Control::instance->Inspect_Off();
}

void Gui_Control::toggleUseClassicCoinVerb(bool useCoin) {
    if (coinIsForced()) {
        if (toggleUseCoinVerb) toggleUseCoinVerb->object().setActive(false);
        // A request for the classic verbs is overruled here, and the forced choice is also what
        // the preference stores.
        useCoin = true;
    }
    Obj_Control::instance->useVerbCoin = useCoin;
    preferences().setInt("UseCoinVerb", useCoin);
    if (!useCoin && !isShown(Inspect_Panel)) verb_panel->hideVerbCoin();
}

void Gui_Control::describe(Type<Gui_Control>& type) {
    using T = Gui_Control;
    type.base<BuildBound>();
    type.members<&T::instance, &T::mainCursor, &T::secondCursor, &T::thirdCursor, &T::waitCursor, &T::cursorHotSpot,
                 &T::cursorWaitHotSpot, &T::verbsSprite, &T::portraitsSprite, &T::waitIcon, &T::crossHair>();
    type.members<&T::Pause_Panel, &T::Loading_Panel, &T::MainMenu_Panel, &T::Credits_Panel, &T::settingsPanel,
                 &T::Inspect_Panel, &T::languageSelect_Panel, &T::Splash_Panel, &T::logoA, &T::logoB, &T::Drag_Image,
                 &T::Talk_Panel, &T::leftPortrait, &T::rightPortrait, &T::console_msg, &T::fade_view, &T::fade_screen,
                 &T::flash_Color, &T::drag_image, &T::inspect_Img, &T::NextInspect_Button, &T::BackInspect_Button,
                 &T::save_Button, &T::load_Button, &T::saveButtonsInteract, &T::playContinue_Button,
                 &T::typeSoundToggle, &T::toggleUseCoinVerb, &T::muteMusicToggle, &T::finalPanel>();
    type.members<&T::verb_panel, &T::nav_Panel, &T::label_Panel, &T::inv_Panel>();
    type.members<&T::Sounds, &T::Mute_Sound, &T::Mute_Music, &T::useCrossHair, &T::hideCH, &T::Som, &T::showFirstTime,
                 &T::waitLanguageSelect>();

    type.operation("Play_Sound", [](T& self, int slot, float volume) { self.Play_Sound(slot, volume); }, {1});
    // A function pointer carries no default arguments, so the braces repeat those of the header.
    // Both places must change together.
    type.member<&T::initMusic>("initMusic", {HubSound::DefaultMusic});
    type.member<&T::setWaitingCursor>("setWaitingCursor", {true}).member<&T::setCrossHair>("setCrossHair", {true});
    type.members<&T::setCursorWait, &T::setCursorNormal, &T::hideCrossHair, &T::crossHairOn, &T::crossHairOff>();
    type.members<&T::Inventory_PageNext, &T::Inventory_PagePrev, &T::Inventory_PageNext_dragging,
                 &T::Inventory_PagePrev_dragging, &T::Inspect_PageNext, &T::Inspect_PagePrev, &T::Inspect_Off,
                 &T::toggleUseClassicCoinVerb>();
    type.members<&T::openMenu, &T::closeMenu, &T::click_menu, &T::click_play, &T::click_credits, &T::click_quit,
                 &T::restartGame, &T::ShowSplash, &T::Init_First, &T::Init_Debug, &T::Splash_routine>();
    type.member<&T::InitFirst_routine>("InitFirst_routine", {false});
    type.members<&T::click_PlayContinue, &T::saveGame, &T::loadGame>();
}

void UpdateVersion::onStart() {
    // Written once at the start, so versionTxt must be assigned by then.
    versionTxt->text = platform().info.version + " ";
}

void UpdateVersion::describe(Type<UpdateVersion>& type) {
    type.members<&UpdateVersion::versionTxt>();
}
