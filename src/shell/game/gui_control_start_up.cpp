/*
 * Runs the way into the game as coroutines: a splash routine that asks for a language, shows the
 * logos and opens the main menu, and a start routine that covers the menu with the loading panel
 * and brings up a level or a saved game. Splash_routine sets the mode to Idle, and
 * InitFirst_routine replaces it with the control's initial mode at its end. When a load or a level
 * does not come up, the start routine runs the splash again, so the player lands back in the menu.
 */
#include "adventure/interface/saves/sav_control.h"
#include "adventure/interface/screens/nav_control.h"
#include "adventure/interface/screens/nav_level.h"
#include "adventure/objects/inventory/obj_control.h"
#include "engine/engine.h"
#include "shell/actions_block.h"
#include "shell/feedback/fade_tela.h"
#include "shell/feedback/gui_sound.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"
#include "shell/language/string_data_base.h"
#include "shell/settings/settings_control.h"

using namespace engine;

namespace {

// Fade speeds, in whole fades a second.
constexpr float slowFade = 1;
constexpr float mediumFade = 2;
// At 3 a fade takes a third of a second, at 1 a whole second.
constexpr float quickFade = 3;

// In seconds: with a one-second fade on either side, a logo takes 4 in all.
constexpr float logoTime = 2;
constexpr float beforeFirstView = 0.35f;

}  // namespace

void Gui_Control::ShowSplash() {
    start("Splash_routine", Splash_routine());
}

Routine Gui_Control::Splash_routine() {
    Control_0::gameMode = Mode::Idle;
    Control_0::instance->lockCursor(true);
    fade_screen->FadeBlack();
    // Tested before the switch-off below hides the panel: it still shows when InitFirst_routine
    // gives up and comes back here.
    if (isShown(Loading_Panel)) co_await fade_screen->toBlack(slowFade);

    fade_screen->FadeBlack();
    const ObjectList panels = {Splash_Panel,  Loading_Panel, MainMenu_Panel,       Pause_Panel, Credits_Panel,
                               Inspect_Panel, settingsPanel, languageSelect_Panel, Talk_Panel};
    switchOff(panels);

    if (SettingsControl::instance->useLanguage && !StringDataBase::storedLanguage()) co_await askForLanguage();

    Som->clip = Sounds[HubSound::MenuMusic];
    // The || binds before the ?:, so either mute stops the music.
    Mute_Music || Mute_Sound ? Som->stop() : Som->play();

    // The exchange clears the flag as it reads it, so a later return to the menu skips the logos
    // unless the flag is set anew.
    if (std::exchange(showFirstTime, false)) co_await showLogos();
    co_await showMainMenu();
}

Routine Gui_Control::askForLanguage() {
    // Raised before the panel shows. The loop below runs until something else clears it, so a
    // choice of language has to lower this flag.
    waitLanguageSelect = true;
    languageSelect_Panel->setActive(true);
    co_await fade_screen->toClear(mediumFade);
    GuiSound::playEffect();
    Control_0::instance->unLockCursor();

    while (waitLanguageSelect) co_await nextFrame();

    Control_0::instance->lockCursor(true);
    co_await fade_screen->toBlack(slowFade);
    fade_screen->FadeBlack();
    languageSelect_Panel->setActive(false);
    co_await seconds(1);
}

Routine Gui_Control::showLogos() {
    const ObjectList logos = {logoA, logoB};
    switchOff(logos);
    Splash_Panel->setActive(true);
    for (const Ref<Object>& logo : logos) {
        // A logo left empty is skipped together with its fades and its wait.
        if (!logo) continue;
        logo->setActive(true);
        co_await fade_screen->toClear(slowFade);
        co_await seconds(logoTime);
        co_await fade_screen->toBlack(slowFade);
        fade_screen->FadeBlack();
        logo->setActive(false);
    }
    Splash_Panel->setActive(false);
}

Routine Gui_Control::showMainMenu() {
    Sav_Control& saves = *Sav_Control::instance;
    // A continued game goes on in the slot used last; a new game replaces this with quickSlot in
    // InitFirst_routine.
    saves.saveSlot = saves.lastSaveSlot;
    playContinue_Button->setActive(saves.existLoadFile());
    MainMenu_Panel->setActive(true);
    co_await seconds(1);
    co_await fade_screen->toClear(quickFade);
    fade_view->FadeWhite();
    co_await nextFrame();
    Control_0::instance->unLockCursor();
}

void Gui_Control::Init_First(bool continueGame) {
    start("InitFirst_routine", InitFirst_routine(continueGame));
}

Routine Gui_Control::InitFirst_routine(bool continueGame) {
    Control_0& control = *Control_0::instance;
    // Takes the request and resets it to 0, so it serves one start: with directLevel 4 this start
    // loads level 4, and the next goes by firstLevel unless a level is asked for again. The tests
    // below must use the local copy.
    const int directLevel = std::exchange(Control_0::directLevel, 0);
    const int level = directLevel > 0 ? directLevel : control.firstLevel;
    if (directLevel > 0) control.lockCursor();
    if (!control.debug && directLevel == 0) co_await fade_screen->toBlack(quickFade);
    co_await coverWithLoadingPanel();

    if (continueGame) {
        Sav_Control::instance->loadDataFromDiskCall();
        // The flag is expected up as soon as the call returns; if it is down, no load is running
        // and there is nothing to wait for. ShowSplash starts a routine of its own, so this one
        // can end.
        if (!Sav_Control::gameLoading) co_return ShowSplash();
        while (Sav_Control::gameLoading) co_await nextFrame();
    } else {
        // Or the new game's first autosave would land on the slot that the menu offered to continue.
        Sav_Control::instance->saveSlot = Sav_Control::instance->quickSlot;
        co_await loadSceneWhenReady(level);
        // Another active scene means that the level did not come up.
        if (activeSceneIndex() != level) co_return ShowSplash();
    }
    co_await seconds(1);

    // A new game gets a black view before the panel goes, and FadeIn opens it after
    // beforeFirstView. A continued game skips both steps.
    if (!continueGame) fade_view->FadeBlack();
    Loading_Panel->setActive(false);
    // The play button locks the cursor for the range; a point-and-click level needs it free.
    if (Nav_Control::instance && Nav_Level::playerType != PlayerType::FirstPerson) control.unLockCursor();
    // Comes after the unlock above, so the forced cursor state wins.
    if (control.forceCursorStats) {
        bool locked = continueGame ? control.cursorContinueLocked : control.cursorStartLocked;
        locked ? control.lockCursor(true) : control.unLockCursor();
    }
    co_await seconds(beforeFirstView);

    if (!continueGame) fade_view->FadeIn(quickFade);
    // A mode that the level or the save has set by now is kept, and under a pause even Idle stays.
    if (Control_0::gameMode == Mode::Idle && !Control_0::gamePaused) Control_0::gameMode = control.initialGameMode;
}

Routine Gui_Control::coverWithLoadingPanel() {
    fade_screen->FadeBlack();
    // The panel goes up before the menus go off, and the wait at the end keeps it in view for a
    // second before the caller starts to load.
    Loading_Panel->setActive(true);
    const ObjectList menus = {Credits_Panel, MainMenu_Panel, settingsPanel};
    switchOff(menus);
    Obj_Control::instance->deselectObj(true, true);
    co_await fade_screen->toClear(quickFade);
    fade_screen->FadeWhite();
    co_await seconds(1);
}
