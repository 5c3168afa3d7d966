/*
 * Walks a running scene from screen to screen and checks what each move leaves behind: the level
 * that is on, the game mode, the fade, the entry point and the spoken line. Moves start from an
 * arrow click, from a script component or from a direct call to navigateToTarget. Since a move
 * takes many frames, the tests wait for a state before they compare anything. Several pick an
 * awkward moment on purpose, such as a second move begun while the first is still under way.
 */
#include "adventure/interface/screens/nav_control.h"
#include "adventure/interface/screens_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "shell/feedback/fade_tela.h"
#include "shell/game/gui_control.h"

using namespace engine;
using Screens = FourScreens;

TEST_F(Screens, AnArrowLeadsToTheNeighbourWhichBringsItsSurroundingsAndSpeaksOnce) {
    play("expect \"Arrow Back:Button.interactable\" == false\nexpect Walker:position.x near -2");
    walkTo("Left", "Hall");
    // Mode 2 holds while the line is spoken and mode 1 returns afterwards. The walker is then put
    // at 3, so that finding it near -2 after the way back proves that entering Yard places it
    // again.
    play(R"(
expect Yard:active == false
expect Outside:active == false
expect Nav_Control.currentWorld == Inside
expect Rain:active == true
expect Inv_Panel.instance.locked == true
expect Control_0.gameMode == 2
expect Console_Msg.instance.console_msg.text has cold
until Control_0.gameMode == 1 8
set Walker:position.x 3
frames 2)");
    walkTo("Back", "Yard");
    play("expect Walker:position.x near -2\nexpect Nav_Level.playerType == 1");
    // On this second visit the mode is already 1 on arrival, which shows that the line is not
    // spoken again.
    walkTo("Left", "Hall");
    play("expect Control_0.gameMode == 1");
}

TEST_F(Screens, APassThroughScreenSaysItsLinesBeforeItMovesOn) {
    walkTo("Up", "Passage");
    // The level must still be Passage when the second line appears; only after that may it become
    // Hall.
    play(R"(
expect Control_0.gameMode == 2
expect Console_Msg.instance.console_msg.text == Dark...
until Console_Msg.instance.console_msg.text has Still 8
expect Nav_Control.currentLevel == Passage
until Nav_Control.currentLevel == Hall 9
expect Control_0.gameMode == 1)");
}

TEST_F(Screens, AnAnimatedScreenShowsItsTwoPicturesInTurn) {
    load(R"(
- name: Lift
  active: false
  components:
    - Nav_Level: {backgrounds: [./Open, ./Shut]}
    - NavAnim: {nav_Level: ., waitTime: 2, targetNav: /Screens/Yard, navFade: false}
  children: [{name: Open}, {name: Shut, active: false}])");
    // With a waitTime of 2, Open is still on after 1.9 seconds and Shut is on at 4.9. Once the
    // level is Yard, Open is on again, so the screen is left showing its first picture.
    play(R"(
call Nav_Control.instance.navigateToTarget /Lift
until Lift:active == true
seconds 1.9
expect Open:active == true
seconds 3
expect Shut:active == true
until Nav_Control.currentLevel == Yard 0.4
expect Open:active == true)");
}

TEST_F(Screens, StrayAndOverlappingMovesLeaveExactlyOneScreenOn) {
    // Crate is not a screen. The refusal must leave isNavigating false, or waits for the end of a
    // move would never finish.
    Nav_Control::instance->navigateToTarget(object("Crate"));
    expectError("no screen");
    EXPECT_FALSE(Nav_Control::isNavigating);

    Nav_Control::instance->navigateToTarget(object("Hall"));
    frames(5);
    // Comes five frames into the move to Hall. The later target wins, and Hall must not stay on
    // beside it.
    Nav_Control::instance->navigateToTarget(object("Gallery"));
    play("until Nav_Control.isNavigating == false\nexpect Hall:active == false\nexpect Nav_Level.playerType == 2");
}

TEST_F(Screens, AMoveThatBeginsJustAsTheLastOneClearsStaysUnderWayUntilItsOwnScreenHasCleared) {
    const Fade_Tela& view = *Gui_Control::instance->fade_view;
    Nav_Control::instance->navigateToTarget(object("Hall"));
    // True once Hall is current and its fade has stopped at alpha 0, which is where the first move
    // is about to end.
    auto hallInView = [&] {
        return Nav_Control::currentLevel == &object("Hall") && !view.running && view.cv->alpha == 0;
    };
    ASSERT_TRUE(driver().until(hallInView, 5));
    Nav_Control::instance->navigateToTarget(object("Gallery"));
    // One frame is enough for the first move to finish. Its ending must not clear the flag that
    // now belongs to the second.
    frames(1);
    EXPECT_TRUE(Nav_Control::isNavigating);
    play("until Nav_Control.isNavigating == false\nexpect Nav_Control.currentLevel == Gallery");
    EXPECT_EQ(view.cv->alpha, 0);
}

TEST_F(Screens, ScriptsRewireArrowsAndMusic) {
    play("call Yard:Nav_Level.set_upTarget 0\nexpect \"Arrow Up:Button.interactable\" == false");
    play("call Yard:Nav_Level.set_upTarget 1\nexpect Yard:Nav_Level.upTarget == Gallery");
    // Yard and Hall are matched with the index lists by position, so Hall, the second, takes
    // ambient sound 1. The music list has one entry for two screens, and Yard is expected at -1,
    // not 2.
    load(R"(
- name: Scripts
  components:
    - NavChangeTarget: {navLevel: /Screens/Hall, dirTarget: Back, navTarget: /Screens/Gallery}
    - Nav_Music: {navLevels: [/Screens/Yard, /Screens/Hall], musicIndex: [2], ambientIndex: [0, 1]}
    - NavCustom)");
    play(R"(
expect Hall:Nav_Level.backTarget == Gallery
expect Hall:Nav_Level.backFade == false
expect Yard:Nav_Level.musicIndex == -1
expect Hall:Nav_Level.ambientSndIndex == 1)");
}

TEST_F(Screens, ASceneSwitchBeginsOnTheScreenAndEntryPointThatWereAskedFor) {
    load(R"(
- name: Exit
  components: [Nav_Scene: {runOnControl: true, receiveTrigger: true, goToScene: 1, levelIndex: 3, enterPointIndex: 1}])");
    play(R"(
send Exit Trigger_Verb Trigger
expect Control_0.gameMode == 0
until Control_0.gameMode == 1 3
expect Nav_Control.currentLevel == Gallery
expect Player:position.x near 1
until Gui_Control.instance.fade_view.cv.alpha == 0 1)");
}

TEST_F(Screens, ASwitchToASceneThatIsNotThereGivesTheGameBack) {
    // A name that is not a number starts no loading. The number 12 does start it and fails, after
    // which the mode, the fade and the loading picture must all recover.
    play("send \"Scene Loader\" navScene twelve\nexpect Scene_Control.isLoading == false");
    play(R"(
allow-error "no build scene"
send "Scene Loader" triggerScript 12
until Control_0.gameMode == 1 3
until Gui_Control.instance.fade_view.cv.alpha == 0 1
expect Loading:active == false)");
}

TEST_F(Screens, TheDeveloperChordLoadsASceneOnItsFirstScreen) {
    walkTo("Right", "Gallery");
    load("- {name: Keys, components: [Nav_Debug]}");
    // The object has to outlive the scene load that its own key chord sets off.
    object("Keys").makePersistent();
    play(
        "frames 1\nhold Alpha1\nkey Delete\nuntil Nav_Control.currentLevel == Yard 3\nuntil Control_0.gameMode == 1 1");
}

TEST_F(Screens, ASpriteIsInMemoryOnlyWhileItsObjectIsOn) {
    load("- {name: Sign, components: [SpriteRenderer, FreeMemSprite: {level: false, pathName: ui, spriteName: tick}]}");
    // A reference to the renderer's own field, so the later checks see the sprite being dropped
    // and put back.
    const SpriteRef& sprite = get<SpriteRenderer>("Sign").sprite;
    EXPECT_TRUE(sprite);
    object("Sign").setActive(false);
    EXPECT_FALSE(sprite);
    // Sign is still off here; the sprite returns through Tool.
    load("- {name: Tool, components: [InitFreeMemSprite: {sendToRenderer: true}]}");
    EXPECT_TRUE(sprite);
}
