/*
 * Plays scripted input against the running shell and checks game modes, pausing, restarting, level
 * loading, the cursor lock and the objects that persist. The fixture has launched the plain room
 * before each test body runs. Tests that go through the language choice and the main menu launch
 * again with empty options first.
 */
#include "shell/game/control_0.h"
#include "shell/shell_test.h"

using namespace engine;
using GameState = ShellTest;

TEST_F(GameState, EachModeAllowsWhatItShould) {
    // Interaction, free play, saving.
    const std::array<bool, 3> allowed[] = {{0, 0, 1}, {1, 1, 1}, {0, 0, 0}, {1, 0, 1}, {1, 0, 0}};
    // The mode's value is the row index, so the rows must keep the enum's order and a new mode in
    // this range needs its own row. Mode 1 reads {1, 1, 1}.
    for (int mode = Mode::Idle; mode <= Mode::Dialogue; ++mode) {
        Control_0::gameMode = mode;
        EXPECT_EQ((std::array{Control_0::GameMode(4), Control_0::GameMode(5), Control_0::GameMode(10)}), allowed[mode]);
    }
}

TEST_F(GameState, ThePauseKeyBacksOutOnePanelAtATimeAndGivesTheModeBack) {
    // Mode 2 is set before the pause so that the last lines can tell a restored mode from a
    // default one. Escape closes only the settings, and losing focus must not end the pause
    // either.
    play(R"(
set Control_0.gameMode 2
key O
click "Pause Menu/Panel/Options"
key F7
key Escape
expect Control_0.gamePaused == true
focus false
frames 1
expect Control_0.gamePaused == true
key Pause
expect Control_0.gameMode == 2
expect Control_0.cursorWaiting == true)");
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(GameState, ARestartSkipsTheLogosAndLeavesOneOfEverything) {
    play(
        "call SettingsControl.instance.setLanguage 0\nset Gui_Control.instance.showFirstTime false\nkey Escape\nkey "
        "F7");
    play("until \"Main Menu:active\" == true 2\ninclude parts/wait_for_menu.play");
    std::set<std::string> names;
    for (Object* root : rootObjects()) EXPECT_TRUE(names.insert(root->name).second) << root->name;
    play("click \"Main Menu/Column/Quit\"");
    EXPECT_TRUE(platform().quitting());
}

TEST_F(GameState, ALevelThatCannotBeLoadedLeadsBackToTheMenu) {
    launch("");
    // The script waits for the menu to go away before it waits for it to return; otherwise the
    // menu still on screen after the click would satisfy the second wait at once.
    play(R"(
seconds 1
click "Language Choice/Panel/English"
include parts/wait_for_menu.play
set Control_0.instance.firstLevel 99
allow-error "no build scene 99"
click "Main Menu/Column/Play"
until "Main Menu:active" == false
include parts/wait_for_menu.play)");
}

TEST_F(GameState, TheCursorKeyLeavesTheMenusThePointerAndLocksItOnlyInPlay) {
    launch("");
    play(R"(
seconds 1
click "Language Choice/Panel/English"
include parts/wait_for_menu.play
key F2
frames 2
expect Control_0.cursorLocked == false
click "Main Menu/Column/Play"
until Control_0.gameMode == 1 20
key Escape
key F2
frames 2
expect Control_0.cursorLocked == false)");
}

TEST_F(GameState, TheCursorIsNeverLockedOnATouchDevice) {
    play("key F2\nexpect Control_0.cursorLocked == false\nkey F2\nexpect Control_0.cursorLocked == true");
    launchRoom("--platform touch");
    play("call Control_0.instance.lockCursor true\nexpect Control_0.cursorLocked == false");
}

TEST_F(GameState, OneObjectIsKeptForEachSlotAndOnlyOnItsBuilds) {
    // First and Second compete for the same default slot, and the earlier one wins. Phone is not
    // meant for this build, so it goes without taking the Instancia_A slot, which leaves it free
    // for Desk.
    load(R"(
- {name: First, components: [Indestrutivel]}
- {name: Second, components: [Indestrutivel]}
- {name: Phone, components: [Indestrutivel: {Instancia_A: true, allOverride: false, android: true}]}
- {name: Desk, components: [Indestrutivel: {Instancia_A: true, allOverride: false, pc: true}]})");
    EXPECT_TRUE(object("/First").persistent() && object("/Desk").persistent());
    EXPECT_FALSE(findObject("/Second") || findObject("/Phone"));
}
