/*
 * Clicks on things in a test room and checks what their verbs do, in the walking view, in first
 * person and on a touch screen. Each thing is built from settings text by addThing; heardBy then
 * tells which messages reached it, and line what the console shows. A click may first wait for a
 * walk, a turn or an act, so the tests let time pass before they look. The last test leaves the
 * room and goes through the game's own scenes.
 */
#include "adventure/interface/panels/label_panel.h"
#include "adventure/interface/screens/nav_level.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/clicking/obj_game.h"
#include "adventure/objects/inventory/obj_data_base.h"
#include "adventure/objects/parlour_test.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/gui_control.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/player/player_fps.h"

using namespace testing;

namespace {

using Clicking = ParlourTest;

/// The parameter says whether the room is played in first person.
class EitherPlayer : public ParlourTest, public WithParamInterface<bool> {
protected:
    // The base set-up comes first, since standUp works on the running scene.
    void SetUp() override {
        ParlourTest::SetUp();
        if (GetParam()) standUp();
    }

    /// Clicks a new thing with these settings. Tells what it heard, or else what the console came to say.
    std::string outcomeOf(const std::string& settings, const std::string& button = "") {
        SCOPED_TRACE(settings);
        addThing("Thing", "Obj_Num: 1, singleMsgs: [Mine], sendMsgCustom: [.], argument: now, " + settings);
        play("click Thing " + button);
        seconds(0.8);
        std::vector<std::string> heard = heardBy("Thing");
        // One click may run one verb, so a second message is an error even if the first is the
        // expected one.
        EXPECT_LE(heard.size(), 1u);
        // A message takes precedence over the console, whose text counts only if nothing was
        // heard.
        std::string outcome = heard.empty() ? line() : heard.front();
        object("Thing").destroyNow();
        Obj_Control::instance->deselectObj(true, true);
        frames(2);
        return outcome;
    }
};

INSTANTIATE_TEST_SUITE_P(Clicking, EitherPlayer, Bool(),
                         [](const auto& info) { return info.param ? "FirstPerson" : "Walker"; });

TEST_P(EitherPlayer, EachVerbRunsByItsMode) {
    // Blanks the text that selecting the item would show, so that a verb that does nothing gives
    // an empty outcome. The same blank is what Select expects from its Active mode.
    ObjDataBase::editRow(1).selectMsg = "";
    struct Verb {
        std::string name, builtIn;
    };
    for (const auto& [name, builtIn] : {Verb{"Look", "lookMsg"},
                                        {"Use", "useMsg"},
                                        {"Pickup", "pickMsg"},
                                        {"Talk", "talkMsg"},
                                        {"Okay", "okayMsg"},
                                        {"Cancel", "cancelMsg"},
                                        {"Select", ""}}) {
        // For Look these expect "", "lookMsg", "Look_Verb_Custom" and so on. Select is the
        // exception, as its Inspect mode does nothing.
        const std::pair<const char*, std::string> modes[] = {
            {"None", ""},
            {"Active", builtIn},
            {"Custom", name + "_Verb_Custom"},
            {"Trigger", "Trigger_Verb:Trigger"},
            {"Inspect", name == "Select" ? "" : "Inspect_Verb:" + name},
            {"Single", "Mine"},
            {"TriggerScript", "triggerScript:now"},
        };
        for (const auto& [mode, expected] : modes) {
            // The left button is set to the verb and the verb to the mode, as in "LeftMouse: Look,
            // Look: Custom". Seven verbs in seven modes make 49 clicks.
            EXPECT_EQ(outcomeOf(fmt::format("waitPickUp: false, LeftMouse: {0}, {0}: {1}", name, mode)), expected)
                << name << " " << mode;
        }
    }
    // Of those clicks, only the one with Pickup in Active mode may add the item.
    EXPECT_THAT(Obj_Control::inventory, ElementsAre(1));
}

TEST_P(EitherPlayer, EachButtonVerbRunsOnEitherButton) {
    for (const std::string side : {"LeftMouse", "RightMouse"}) {
        // Here the verb sits directly on the button. Inspect therefore reports the button's name
        // instead of a verb's, and Combine stays silent on a plain click, although its mode is
        // Custom.
        const std::pair<const char*, std::string> verbs[] = {
            {"None", ""},
            {"Select", "selectMsg"},
            {"Look", "lookMsg"},
            {"Combine", ""},
            {"Trigger", "Trigger_Verb:Trigger"},
            {"Inspect", "Inspect_Verb:" + side},
            {"Single", "Mine"},
            {"LeftMouse", "LeftMouse_Verb_Custom"},
            {"RightMouse", "RightMouse_Verb_Custom"},
            {"TriggerScript", "triggerScript:now"},
        };
        for (const auto& [verb, expected] : verbs) {
            const std::string settings = fmt::format("Look: Active, Combine: Custom, {}: {}", side, verb);
            // Mouse1 is the right button; the left one needs no name.
            EXPECT_EQ(outcomeOf(settings, side == "LeftMouse" ? "" : "Mouse1"), expected) << side << " " << verb;
        }
    }
}

TEST_P(EitherPlayer, DialogueOpensWithOrWithoutItsChoices) {
    addThing("Thing", "LeftMouse: Talk, Talk: Dialog, RightMouse: Dialog, Dialog_Num: -1");
    // Number -1 opens a conversation without choices, which closes by itself and returns to mode
    // 1. Number 1 brings up the panel and stays in mode 4. The first click uses the button's own
    // Dialog verb, the second goes through Talk.
    play(R"(click Thing Mouse1
            until Talk_Control.dialogObj == Thing 1
            until Console_Msg.instance.isShowing == false
            until Control_0.gameMode == 1 1
            set Thing:Obj_Game.Dialog_Num 1
            click Thing
            until "Talk Panel:active" == true
            expect Control_0.gameMode == 4)");
}

TEST_P(EitherPlayer, PickUpBringsThePlayerAndGivesTheGameBack) {
    addThing("Notes", "Obj_Num: 3, LeftMouse: Pickup, Pickup: Active, waitPickUpAct: -3, forceWaitMode: true");
    // Mode 2 begins while the inventory is still empty, because the item is handed over only when
    // the waiting is done.
    play("click Notes\nuntil Control_0.gameMode == 2 1");
    EXPECT_THAT(Obj_Control::inventory, IsEmpty());

    settle([&] { return !object("Notes").active(); });
    EXPECT_THAT(Obj_Control::inventory, ElementsAre(3));
    EXPECT_EQ(line(), "I think this is a poem from Ostrevan...");
    // In first person there is no walker to come over and stoop, so these checks hold for the
    // other view alone.
    if (!GetParam()) {
        play("expect Walker:Animator.state == Stoop");
        EXPECT_NEAR(object("Walker").position().x, 1, 0.2);
    }
    play("seconds 1\nexpect Control_0.gameMode == 1");
}

TEST_F(Clicking, ASecondClickSupersedesTheFirst) {
    addThing("Far", "LeftMouse: Trigger, waitPath: true", "", "[3, 1, 3]");
    addThing("Near", "LeftMouse: Trigger, waitPath: true, waitLook: true, waitAct: 1", "", "[-3, 1, 1]");
    // Far is clicked first and is still being walked to when Near is clicked. Eight seconds leave
    // room for both walks, so silence from Far means that it was dropped, not that it is late.
    play("click Far\nseconds 0.5\nexpect Walker:Player_PF.isMoving == true\nclick Near\nseconds 8");
    EXPECT_THAT(heardBy("Far"), IsEmpty());
    EXPECT_THAT(heardBy("Near"), ElementsAre("Trigger_Verb:Trigger"));

    // A click on the bare floor cancels a pending verb in the same way.
    play("click Far\nseconds 0.5\nclick Floor\nseconds 8");
    EXPECT_THAT(heardBy("Far"), IsEmpty());
}

TEST_F(Clicking, ARefusedWalkDoesNotHoldTheGame) {
    addThing("Thing", "LeftMouse: Trigger, waitPath: true, forceWaitMode: true");
    // With the player locked no walk can start, so waiting for its end would hold the game in its
    // waiting mode. The verb runs where the walker stands, still near -2, and mode 1 is back
    // within a second.
    play("set Walker:Player_PF.lockPlayer true\nclick Thing\nseconds 1\nexpect Control_0.gameMode == 1");
    play("expect Walker:position.x near -2");
    EXPECT_THAT(heardBy("Thing"), SizeIs(1));
}

TEST_F(Clicking, ReachAndARaisedWeaponRefuseAClick) {
    standUp();
    addThing("Thing", "LeftMouse: Trigger, warnTooFar: true");
    play("set Thing:Obj_Game.minDistance 1\nclick Thing\nframes 5");
    EXPECT_EQ(line(), "It's too far...");

    // Distance no longer stands in the way from here on, which leaves the raised weapon as the
    // only reason for the next refusal.
    play("set Thing:Obj_Game.minDistance 0");
    get<Player_FPS>("Player").changeWeapon(engine::TemplateRef::load("weapons/pistol_9mm"), true);
    play("seconds 1\nclick Thing\nframes 5");
    // Covers the click from too far away as well: neither of the two may have reached the thing.
    EXPECT_THAT(heardBy("Thing"), IsEmpty());

    // With the weapon lowered the same click goes through, which shows that nothing else was
    // blocking it.
    Weapon::wieldWeapon(false);
    play("seconds 1\nclick Thing\nframes 5");
    EXPECT_THAT(heardBy("Thing"), SizeIs(1));
}

TEST_F(Clicking, OnATouchScreenTheCoinRunsTheVerbs) {
    enter("--platform touch");
    addThing("Thing", "Obj_Num: 1, LeftMouse: Look, Look: Active");
    // A tap only selects, even though the left button is set to Look. The verb runs when its
    // button on the coin is pressed.
    play("click Thing\nframes 5");
    EXPECT_EQ(line(), "selectMsg");
    play("click Verbs/Look\nframes 5");
    EXPECT_EQ(line(), "lookMsg");

    addThing("Switch", "Select: Custom, Okay: Custom", "", "[-1, 1, 1]");
    play("click Switch\nframes 5");
    EXPECT_THAT(heardBy("Switch"), IsEmpty());
    // For a thing whose Select has a mode, Okay runs Select and not its own verb, although both
    // are set to Custom here.
    play("click Verbs/Okay\nframes 5");
    EXPECT_THAT(heardBy("Switch"), ElementsAre("Select_Verb_Custom"));
}

TEST_F(Clicking, AKeyDroppedOnADoorTurnsItsLock) {
    addThing("Door", "LeftMouse: Use, Use: Custom, Combine: Custom",
             "ObjDoor: {objKey: 121, locked: true, lockedMsgs: [Locked], unlockedMsgs: [Open], forceWait: true}");
    Obj_Control::instance->hideInvPanel = false;
    Obj_Control::instance->inventoryReset();
    // The wrong key comes first, so "Item 1" is 122 and "Item 2" is 121, the one that the door
    // names in objKey.
    carry({122, 121});
    play("click Door\nframes 5\nexpect Control_0.gameMode == 2");
    EXPECT_EQ(line(), "Locked");
    // The locked message holds mode 2 through forceWait, so the drag has to wait until the game is
    // given back.
    play("until Control_0.gameMode == 1\nframes 2\ndrag \"Item 1\" Door\nframes 5\nexpect Door:ObjDoor.locked == true");
    play("drag \"Item 2\" Door\nframes 5\nexpect Door:ObjDoor.locked == false");
    EXPECT_EQ(line(), "Open");

    heardBy("Door");
    // With the lock open, a click passes the Combine trigger on to the door's receivers.
    play("until Control_0.gameMode == 1\nframes 2\nclick Door\nframes 5");
    EXPECT_THAT(heardBy("Door"), Contains("Trigger_Verb:Combine"));
}

TEST_F(Clicking, ReceiversInspectChangeTheBackgroundAndLeaveTheScreen) {
    load("- {name: Day}\n- {name: Night, active: false}");
    // Set from code because the two pictures are loaded after the screen itself. Index 1, the
    // poster's newBackground, is Night.
    get<Nav_Level>("Walking").backgrounds = {object("Day"), object("Night")};
    addThing("Poster", "LeftMouse: Inspect, RightMouse: Trigger",
             "Obj_Inspect: {inspectSprites: [Inspect/3/page_2]}, "
             "ObjChangeBackground: {newBackground: 1, nav_Level: [/Walking]}");
    addThing("Way Out", "Select: Custom", "Obj_NavTarget: {targetNav: /Standing}", "[-1, 1, 1]");
    // The inspect panel is closed before the way out is clicked. Player type 2 then shows that the
    // screen named by targetNav has been entered.
    play(R"(click Poster Mouse1
            until Night:active == true 1
            expect Day:active == false
            click Poster
            until "Inspect Panel:active" == true 1
            expect Gui_Control.instance.inspect_Img.sprite == Inspect/3/page_2
            click "Inspect Panel/Close"
            click "Way Out"
            until Nav_Level.playerType == 2 5)");
}

TEST_F(Clicking, AnObjectsSoundRestsDuringThePause) {
    load("- {name: Bell, components: [AudioSource: {clip: props/alarm, loop: true, autoPlay: true}, Obj_Sound]}");
    // The sound must be silent during the pause and, as it loops, go on after it without being
    // started again.
    play("key Escape\nseconds 1");
    EXPECT_FALSE(get<engine::AudioSource>("Bell").playing());
    play("key Escape\nframes 2");
    EXPECT_TRUE(get<engine::AudioSource>("Bell").playing());
}

TEST_F(Clicking, HoverShowsLabelCursorAndIconsOnlyWithinReach) {
    addThing("Thing", "Obj_Num: 2, LeftMouse: Look, RightMouse: Trigger", "Cursor_Obj: {minDistance: 1}");
    // A reference, so each check below reads the panel as it is at that moment.
    const Label_Panel& panel = *Label_Panel::instance;
    // Out of reach the label and the left icon stay empty, while the right button's Trigger still
    // shows its icon.
    play("click Thing Mouse2\nframes 2");
    EXPECT_EQ(panel.labelMsg->text, "");
    EXPECT_FALSE(panel.leftVerb->sprite);
    EXPECT_EQ(panel.rightVerb->sprite.name(), "verbs/use");

    // A distance of -1 lifts the limit, so the label of item 2 and the second cursor appear with
    // the pointer unmoved.
    play("set Thing:Cursor_Obj.minDistance -1\nframes 2");
    EXPECT_EQ(panel.labelMsg->text, "Phone");
    EXPECT_EQ(driver().platform().cursorImage(), Gui_Control::instance->secondCursor);

    // Away from the thing, both the label and the cursor must go back to their resting state.
    play("point 5 400\nframes 2");
    EXPECT_EQ(panel.labelMsg->text, "");
    EXPECT_EQ(driver().platform().cursorImage(), Gui_Control::instance->mainCursor);
}

TEST_F(Clicking, ALooseObjectIsTossedByAShortClickAndCarriedByTheRightButton) {
    // The box is 0.5 high with its centre at 0.25, so its underside starts at height 0.
    load(R"(- name: Tin
  position: [0, 0.25, 0]
  components: [BoxCollider: {size: [0.5, 0.5, 0.5]}, RigidBody, Cursor_Obj: {minDistance: -1}, Obj_Interact])");
    // The toss counts once the centre is above 0.35, that is 0.1 over its resting height. The
    // large wheel movement checks that the carrying distance stops at 0.5. Letting go must return
    // the tin to physics, hence the look at kinematic.
    play(R"(seconds 1
            click Tin
            until Tin:position.y > 0.35 1
            seconds 3
            click Tin Mouse2
            seconds 3
            hold Mouse1
            seconds 0.3
            wheel -100
            frames 2
            expect Tin:Obj_Interact.dragging_distance near 0.5
            expect Tin:position.y > 1.5
            release Mouse1
            frames 2
            expect Tin:RigidBody.kinematic == false)");
}

TEST_F(Clicking, TheSaveRecordCarriesChangedVerbsAndTexts) {
    addThing("Before", "LeftMouse: Use, Use: Single, singleMsgs: [One, Two], waitPath: true, typeEffect: true");
    addThing("After", "");
    Obj_Game& after = get<Obj_Game>("After");
    // The record goes from one object into another that was made with default settings, so each
    // match below can only come from the record.
    after.loadValues(get<Obj_Game>("Before").saveValues({}));
    EXPECT_EQ(after.LeftMouse, Obj_Game::RightVerbs::Use);
    EXPECT_THAT(after.singleMsgs, ElementsAre("One", "Two"));
    EXPECT_TRUE(after.waitPath && after.typeEffect);
}

class ShippedScenes : public SceneTest {};

TEST_F(ShippedScenes, EveryObjectThatWarnsFromAfarDoesSoInThePlayersLanguage) {
    for (const std::string scene : {"indoor", "outdoor", "episode", "workshop", "puzzles"}) {
        launch("--scene " + scene);
        play("call SettingsControl.instance.setLanguage 1\nframes 2");
        int warning = 0;
        for (Obj_Game* thing : engine::findAll<Obj_Game>(engine::Search::All)) {
            // Things with warnings of their own are passed over, since they would not show the
            // shared text.
            if (!thing->warnTooFar || !thing->warnMsgs.empty()) continue;
            ++warning;
            // Empties the console, so that the warning of the previous thing cannot pass for this
            // one's.
            Console_Msg::showMsg("");
            // From 500 units above, the thing is out of reach wherever it stands in its scene.
            engine::mainCamera()->object().setPosition(thing->object().position() + engine::Vec3(0, 500, 0));
            thing->keyPress(true);
            EXPECT_EQ(Console_Msg::instance->console_msg->text, "Não alcanço...") << thing->object().path();
        }
        // Without a count, a scene in which nothing warns would pass unnoticed. The puzzles scene
        // is allowed to have none.
        if (scene != "puzzles") {
            EXPECT_GT(warning, 0) << scene;
        }
    }
}

}  // namespace
