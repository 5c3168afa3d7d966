/*
 * Checks that player settings survive a relaunch, reset tab by tab, withstand damaged or
 * unwritable storage, and reach key bindings and translated texts. Most tests work through the
 * real menus: a script pauses, opens the options and clicks, then the test reads the static
 * settings or the scene's objects. A second launchRoom stands for the next run, so what is read
 * after it has come through the stored preferences.
 */
#include <set>

#include "engine/render/sprite_renderer.h"
#include "engine/render/video.h"
#include "engine/scene/describe/type_info.h"
#include "engine/storage/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "shell/actions_block.h"
#include "shell/game/control_0.h"
#include "shell/language/string_data_base.h"
#include "shell/language/translated.h"
#include "shell/settings/inputs.h"
#include "shell/settings/settings_control.h"
#include "shell/shell_test.h"

using namespace engine;
using Settings = ShellTest;

TEST_F(Settings, WhatThePlayerChoseIsThereInTheNextRunUntilItsTabIsReset) {
    play(R"(
key Escape
click "Pause Menu/Panel/Options"
click Volume/Slider
click "Mute Music"
click "Video Tab"
click Shadows/List
click High
click Resolution/List
click 1024x768
click "Controls Tab"
click Invert
click "Slot R/Key"
key Mouse1
click "Other Tab"
click Language/Portuguese
click Content/Crosshair)");

    // The slider was clicked without a position, which lands in its middle and gives 0.5. The
    // platform and the renderer are asked as well as the settings, so a value that is loaded but
    // not applied still fails.
    launchRoom();
    play(R"(
expect SettingsControl.masterVolume near 0.5
expect SettingsControl.muteMusic == true
expect SettingsControl.shadowQuality == 1
expect SettingsControl.showCrossHair == false
expect Inputs.invertMouse == true
expect Inputs.R == Mouse1
expect "Slot R/Key:Text.text" == "Botão direito"
expect StringDataBase.current.currentLanguage == Portugues)");
    EXPECT_EQ(video().shadows, ShadowMode::Soft);
    EXPECT_EQ(driver().platform().chosenResolution, Vec2i(1024, 768));

    // Each reset may touch only its own tab: music stays muted after the video reset, and
    // Portuguese stays after the controls reset and resetToDefault 0.
    play(R"(
key Escape
click "Pause Menu/Panel/Options"
click "Video Tab"
click Video/Reset
expect SettingsControl.shadowQuality == 3
expect SettingsControl.screenResolution == 0
expect SettingsControl.muteMusic == true
click "Controls Tab"
click Controls/Reset
expect Inputs.R == R
expect Inputs.invertMouse == false
call SettingsControl.instance.resetToDefault 0
expect StringDataBase.current.currentLanguage == Portugues)");
}

TEST_F(Settings, EscapeClosesAnOpenListBeforeThePageThatHoldsIt) {
    play("key Escape\nclick \"Pause Menu/Panel/Options\"\nclick \"Video Tab\"\nclick Shadows/List");
    const Dropdown& list = object("Shadows/List").require<Dropdown>();
    ASSERT_TRUE(list.isOpen());
    play("key Escape\nframes 2");
    EXPECT_FALSE(list.isOpen());
    EXPECT_TRUE(object("Settings/Window").activeInHierarchy());
    play("key Escape\nframes 2");
    EXPECT_FALSE(object("Settings/Window").activeInHierarchy());
}

TEST_F(Settings, TheLabelsOfAPauseMenuRowShareOneSizeInEitherLanguage) {
    play("key Escape\nframes 2");
    for (int language : {0, 1}) {
        StringDataBase::current->setLanguage(language);
        play("frames 1");
        captureScreen();
        for (const RowLayout* row : object("Pause Menu").componentsBelow<RowLayout>()) {
            // The sizes are compared exactly through a set, so one entry means that all labels
            // match. A row without buttons gives zero entries and fails too.
            std::set<float> sizes;
            for (const Object* button : row->object().children()) sizes.insert(button->require<Text>().shownSize());
            EXPECT_EQ(sizes.size(), 1u) << row->object().path() << " in language " << language;
        }
    }
}

TEST_F(Settings, AKeyPressedIntoTheRebindingPromptOnlyRebinds) {
    play("key Escape\nclick \"Pause Menu/Panel/Options\"\nclick \"Controls Tab\"");
    const bool crossHair = SettingsControl::showCrossHair, cursorLocked = Control_0::cursorLocked;
    // These keys have their own effect outside the prompt: C flips the crosshair and F2 the cursor
    // lock. The values saved above must therefore stay the same through each round, while R takes
    // the pressed key.
    for (const char* key : {"C", "F2", "F1"}) {
        play(fmt::format("click \"Slot R/Key\"\nkey {}\nexpect Inputs.R == {}", key, key));
        EXPECT_EQ(SettingsControl::showCrossHair, crossHair) << key;
        EXPECT_EQ(Control_0::cursorLocked, cursorLocked) << key;
        EXPECT_FALSE(platform().quitting()) << key;
        EXPECT_TRUE(isShown(SettingsControl::instance->settingsPanel)) << key;
    }
    // With the prompt closed, the same key does flip the crosshair, which proves that the
    // unchanged value in the loop was not due to a dead key.
    play("key C");
    EXPECT_NE(SettingsControl::showCrossHair, crossHair);
}

// Bound to the menu key, the left button would close the pause menu at every click on it.
TEST_F(Settings, TheMenuKeyTakesNoLeftButtonThatWouldCloseTheMenuAtEveryClick) {
    play(R"(
key Escape
click "Pause Menu/Panel/Options"
click "Controls Tab"
click "Slot O/Key"
key Mouse0
expect Inputs.O == O
expect Inputs.instance.pressKey_Panel.activeInHierarchy == true
key P
expect Inputs.O == P)");

    // Writing the preference directly goes around the prompt's refusal, so loading has to reject
    // the left button by itself. It falls back to O, not to the P bound before.
    preferences().setInt("O", static_cast<int>(Key::Mouse0));
    launchRoom();
    play("expect Inputs.O == O\nkey Escape\nclick \"Pause Menu/Panel/Options\"\nexpect Control_0.gamePaused == true");
}

TEST_F(Settings, SettingsThatCannotBeWrittenAreSaidToBeLostAndTheOldOnesStay) {
    play("key Escape\nclick \"Pause Menu/Panel/Options\"\nclick \"Mute Music\"");
    // Writing starts to fail only after the click, so the change exists in memory and is refused
    // when the page closes. Failures are lifted after the relaunch, and the music is unmuted as it
    // was before.
    failWritesAt(WriteStep::Create);
    play("click Footer/Close\nexpect Notices/Refusal:Text.text has \"Settings cannot be kept\"");
    launchRoom();
    failWritesAt({});
    play("expect SettingsControl.muteMusic == false");
}

TEST_F(Settings, NoStoredValueLeavesTheGameUnusable) {
    const char* keys[] = {"muteSound", "masterVolume",     "textureSize", "shadowQuality",    "antiAliasing",
                          "verbSize",  "screenResolution", "W",           "mouseSensibility", "CurrentLanguage"};
    const std::function<void(const char*)> damages[] = {
        [](const char* key) { preferences().setInt(key, 2000000000); },
        [](const char* key) { preferences().setInt(key, -7); },
        [](const char* key) { preferences().setFloat(key, -1e30f); },
        [](const char* key) { preferences().setText(key, "x"); },
    };
    // Every round overwrites all the keys, so no damage is left over from the round before. Wrong
    // types are covered as well as wrong ranges, since each key gets an integer, a float and a
    // text in turn.
    for (const auto& damage : damages) {
        for (const char* key : keys) damage(key);
        launchRoom();
        play(R"(
expect Inputs.W == W
expect Inputs.mouseSensibility > 0
expect SettingsControl.masterVolume >= 0
expect StringDataBase.current.currentLanguage == English
key Escape
click "Pause Menu/Panel/Options"
click "Video Tab")");
    }
}

TEST_F(Settings, TextsFollowTheLanguageAndFallBackToEnglish) {
    load(R"(
- name: Flag
  components:
    - SpriteRenderer
    - SpriteLanguage: {isActive: true, pathName: shell, sprites: [emblem, studio]})");
    StringDataBase::current->setLanguage(1);
    // The number before the slash selects the text and the rest is ignored, with spaces allowed
    // around the number. Number 0 selects nothing, so "0/zero" comes back whole. getStringSplit
    // instead picks a part by language index: language 1 takes "um", and a text without a slash
    // serves every language.
    EXPECT_EQ(StringDataBase::getString(" 12 /anything"), "Jogo Salvo");
    EXPECT_EQ(StringDataBase::getString("0/zero"), "0/zero");
    EXPECT_EQ(StringDataBase::getString(666), " - 666 English - ");
    EXPECT_EQ(StringDataBase::getString(17), "");
    EXPECT_EQ(StringDataBase::getStringSplit("one/um/eins"), "um");
    EXPECT_EQ(StringDataBase::getStringSplit("both"), "both");

    // The sprite still shows entry 0 although the language is already 1; updateAllSprites is what
    // moves it to entry 1, the studio.
    play("expect Flag:SpriteRenderer.sprite == shell/emblem\ncall SpriteLanguage.updateAllSprites");
    play("expect Flag:SpriteRenderer.sprite == shell/studio");
}

TEST_F(Settings, ScriptsReachTheTextsAndTheKeyNames) {
    const std::tuple<const char*, const char*, Value, std::string> cases[] = {
        {"StringDataBase", "getString", 12, "Game Saved"},
        {"StringDataBase", "getString", "12/anything", "Game Saved"},
        {"StringDataBase", "getStringSplit", "one/um", "one"},
        {"Inputs", "formatKeyString", "Mouse1", "Mouse Right"},
    };
    for (const auto& [type, operation, argument, result] : cases) {
        // The lookup goes by name and argument count, so the number 12 and the text "12/anything"
        // must both work through the one getString found here. These operations are called without
        // an instance.
        const Operation* described = findType(type)->operation(operation, 1);
        ASSERT_NE(described, nullptr) << type << "." << operation;
        EXPECT_EQ(described->call(nullptr, {argument}).toText(), result) << type << "." << operation;
    }
}

TEST_F(Settings, APanelCanCaptureItsTextsAndRegisterItself) {
    load(R"(
- name: Sign
  components:
    - Canvas
    - Text: {text: Hello}
    - StringGUI: {isActive: true, getFromCurrentGUI: true, updateControl: true, stringDataBase: /Game, texts: [.],
                  stringLanguages: [{}, {}]})");
    // The scene gives both languages empty entries, so this write relies on the capture having
    // made room for one string per text. Going back to language 0 then shows that Hello was
    // captured from the Text itself.
    get<StringGUI>("/Sign").stringLanguages[1].strings[0] = "Olá";
    play("call StringDataBase.current.setLanguage 1\nexpect /Sign:Text.text == Olá");
    play("call StringDataBase.current.setLanguage 0\nexpect /Sign:Text.text == Hello");
}
