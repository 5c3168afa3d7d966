/*
 * Holds the references that tie the interface objects of the scene to the code, with the handlers
 * that buttons and other controls call on them. The fields are registered by name in describe, and
 * the methods use most of them without a check, so the scene has to fill them in. Start-up is
 * written as routines, which lets its screens wait across frames and lets a restart stop them
 * together.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "shell/singleton.h"
#include "shell/vocabulary.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

// The names are enough for the references below. A source file that calls into these classes
// includes their headers itself.
class Console_Msg;
class Fade_Tela;
class Flash_Color;
class Inv_Panel;
class Label_Panel;
class Nav_Panel;
class Verb_Panel;

/// The interface hub. Every shared panel, cursor and sound is reached through it, and it runs the start-up and the
/// menus.
class Gui_Control : public BuildBound {
public:
    // Empty until onWake has claimed it. Control_0 dereferences it without a check, even in its
    // own start-up.
    static inline engine::Ref<Gui_Control> instance;

    engine::TextureRef mainCursor, secondCursor, thirdCursor, waitCursor;
    // The point within each image that does the pointing, so it has to change together with the
    // image.
    engine::Vec2 cursorHotSpot, cursorWaitHotSpot;
    engine::List<engine::SpriteRef> verbsSprite, portraitsSprite;
    // The icon appears with the waiting cursor, and is the only sign of waiting where
    // Control_0::android is set.
    engine::Ref<engine::Object> waitIcon, crossHair;

    engine::Ref<engine::Object> Pause_Panel, Loading_Panel, MainMenu_Panel, Credits_Panel, settingsPanel, Inspect_Panel;
    engine::Ref<engine::Object> languageSelect_Panel, Splash_Panel, logoA, logoB;
    engine::Ref<engine::Object> Drag_Image;  ///< Active while an inventory item is dragged.
    engine::Ref<engine::Object> Talk_Panel;
    engine::Ref<engine::Image> leftPortrait, rightPortrait;
    engine::Ref<Console_Msg> console_msg;
    engine::Ref<Verb_Panel> verb_panel;
    engine::Ref<Nav_Panel> nav_Panel;
    engine::Ref<Label_Panel> label_Panel;
    engine::Ref<Inv_Panel> inv_Panel;
    engine::Ref<Fade_Tela> fade_view, fade_screen;
    engine::Ref<Flash_Color> flash_Color;
    // Not the same field as Drag_Image, despite the name: this is the picture, which lockCursor
    // moves to the middle of the view, and the other is the object whose visibility marks a drag.
    engine::Ref<engine::Image> drag_image, inspect_Img;
    engine::Ref<engine::Button> NextInspect_Button, BackInspect_Button, save_Button, load_Button;
    // These copy the state of save_Button each time the menu opens.
    engine::List<engine::Ref<engine::Button>> saveButtonsInteract;
    engine::Ref<engine::Object> playContinue_Button;
    engine::Ref<engine::Toggle> typeSoundToggle, toggleUseCoinVerb, muteMusicToggle;
    engine::Ref<engine::Object> finalPanel;
    engine::List<engine::AudioClipRef> Sounds;  ///< See `HubSound`; screens and actions choose music by index too.

    // Mute_Sound silences one-shots and also keeps music from starting; Mute_Music affects the
    // music alone.
    bool Mute_Sound = false, Mute_Music = false;  ///< The settings write these.
    bool useCrossHair = true;
    bool hideCH = false;                   ///< Someone hides the crosshair for the moment.
    engine::Ref<engine::AudioSource> Som;  ///< The main camera's source, for music and one-shots.
    bool showFirstTime = true;             ///< The logos have not been shown yet.
    bool waitLanguageSelect = false;

    void Play_Sound(int slot, float volume = 1);
    void Play_Sound(const engine::AudioClipRef& clip, float volume = 1);
    void initMusic(int soundIndex = HubSound::DefaultMusic);

    void setWaitingCursor(bool waiting = true);
    void setCursorWait() { setWaitingCursor(true); }
    void setCursorNormal() { setWaitingCursor(false); }
    void setCrossHair(bool set = true);
    void hideCrossHair(bool active = false) { hideCH = active; }
    void crossHairOn();
    void crossHairOff();

    void openMenu();
    void closeMenu();
    void click_menu();
    void click_play();
    void click_PlayContinue();
    void click_credits();
    void click_quit();
    void saveGame();
    void loadGame();
    void restartGame();

    void Inventory_PageNext();
    void Inventory_PagePrev();
    void Inventory_PageNext_dragging();
    void Inventory_PagePrev_dragging();
    void Inspect_PageNext();
    void Inspect_PagePrev();
    void Inspect_Off();
    void toggleUseClassicCoinVerb(bool useCoin);

    void ShowSplash();
    void Init_First(bool continueGame = false);
    void Init_Debug(bool loadQuickSave = false) { Init_First(loadQuickSave); }
    engine::Routine Splash_routine();
    engine::Routine InitFirst_routine(bool continueGame = false);

    static void describe(engine::Type<Gui_Control>& type);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    // Covers two sources, the music here and the one of Cam_Control, so a pause silences both.
    void muteSources(bool mute);
    engine::Routine askForLanguage();
    engine::Routine showLogos();
    engine::Routine showMainMenu();
    engine::Routine coverWithLoadingPanel();
};

/// Shows the program's version.
class UpdateVersion : public engine::Component {
public:
    engine::Ref<engine::Text> versionTxt;

    static void describe(engine::Type<UpdateVersion>& type);

private:
    void onStart() override;
};
