/*
 * Plays whole sequences of actions, triggers, pickups and combinations, and judges them by what is
 * heard, shown and switched. Most tests build an object called Script with addScript, send it
 * messages or walk into it, and count with rings what reached Bell or Knell. Counting also clears,
 * so a check covers the time since that bell was last read. The game mode and the console line
 * show where a sequence stands in between.
 */
#include "adventure/objects/actions/obj_action.h"
#include "adventure/objects/actions/obj_trigger.h"
#include "adventure/objects/characters/player_pf.h"
#include "adventure/objects/parlour_test.h"
#include "engine/animation/animator.h"

using namespace testing;

namespace {

class Sequences : public ParlourTest {
protected:
    void SetUp() override {
        // The base launches the scene first; the bells are then added to it.
        ParlourTest::SetUp();
        load("- {name: Bell, components: [Listener]}\n- {name: Knell, components: [Listener]}");
    }

    /// An object called Script whose component rings the bell when it has run.
    void addScript(const std::string& type, const std::string& settings, const std::string& more = "") {
        // The old object must be gone at once, because the tests and their play scripts find
        // Script by name.
        if (engine::Object* old = engine::findObject("/Script")) old->destroyNow();
        // The settings follow the shared trigger fields inside the component, while more adds
        // sibling components such as a collider.
        load(
            fmt::format("- {{name: Script, position: [1, 1, 1], components: [{}: {{sendTrigger: true, "
                        "triggerTargets: [/Bell], {}}}, {}]}}",
                        type, settings, more));
    }

    int rings(const std::string& bell = "Bell") {
        // Gives the sequence five frames to deliver its trigger before counting. Messages of any
        // recorded name count, and a second call with nothing new yields 0.
        frames(5);
        return static_cast<int>(heardBy(bell).size());
    }

    void walkTo(engine::Vec3 place) {
        Player_PF::selectedPlayer->goToPosition(place, false);
        // The extra frames let the volume notice the walker after the path has ended.
        play("until Walker:Player_PF.pathFinished == true\nframes 5");
    }
};

TEST_F(Sequences, EventsAndConditionsDecideWhetherAnActionRuns) {
    // A row holds the component's settings, the message with its optional argument, and the
    // expected rings. "Trigger_Verb Combine" is thus the message Trigger_Verb with the argument
    // Combine, and it passes a receiver set to Use.
    const struct {
        const char *settings, *message;
        int runs;
    } cases[] = {
        {"modeReceiver: None", "Trigger_Verb AllowOverride", 0},
        {"modeReceiver: All", "Trigger_Verb anything", 1},
        {"modeReceiver: All", "animTrigger", 0},
        {"modeReceiver: AnimTrigger", "animTrigger", 1},
        {"modeReceiver: 2", "Look_Verb_Custom", 1},
        {"modeReceiver: Use", "Look_Verb_Custom", 0},
        {"modeReceiver: Use", "Use_Verb_Custom", 1},
        {"modeReceiver: Use", "Trigger_Verb Combine", 1},
        {"modeReceiver: Trigger", "Trigger_Verb talkTrigger1", 0},
        {"modeReceiver: talkTrigger3", "Trigger_Verb talkTrigger3", 1},
        {"modeReceiver: talkTrigger3", "Trigger_Verb talkTrigger4", 0},
        {"checkInvMode: HaveOne, checkInv: [2, 9]", "Trigger_Verb", 1},
        {"checkInvMode: HaveOne, checkInv: [2, 2]", "Trigger_Verb", 0},
        {"checkInvMode: AtLeastOne, checkInv: [2, 3, 9]", "Trigger_Verb", 1},
        {"checkInvMode: HaveAll, checkInv: [2, 9]", "Trigger_Verb", 0},
        {"checkInvMode: DontHaveAll, checkInv: [2, 9]", "Trigger_Verb", 0},
        {"checkInvMode: DontHaveAll, checkInv: [8, 9]", "Trigger_Verb", 1},
        {"mustHaveWeapon: true", "Trigger_Verb", 0},
        {"mustNotHaveWeapon: true", "Trigger_Verb", 1},
        {"onlyLockedCursor: true", "Trigger_Verb", 0},
        {"onlyUnlockedCursor: true", "Trigger_Verb", 1},
        {"enabled: false", "Trigger_Verb", 0},
    };
    // The inventory rows are judged against items 2 and 3. HaveOne with [2, 9] passes on the
    // single match, but [2, 2] fails. DontHaveAll fails with [2, 9], since 2 is held, and passes
    // with [8, 9].
    carry({2, 3});
    for (const auto& [settings, message, runs] : cases) {
        addScript("Obj_Action", settings);
        play(std::string("send Script ") + message);
        EXPECT_EQ(rings(), runs) << settings << ", " << message;
    }
}

TEST_F(Sequences, ACountedActionRunsOnceForTwoEventsAndThenRunsOut) {
    addScript("Obj_Action",
              "runTimes: 1, runOutMsgs: [Spent], sendRunOutTrigger: true, runOutTrigTargets: [/Knell], "
              "weaponMsgs: [Unarmed]",
              "SetRunTimes");
    // Two events use up the single run and ring once.
    play("send Script Trigger_Verb\nsend Script Trigger_Verb");
    EXPECT_EQ(rings(), 1);
    play("send Script Trigger_Verb");
    // Knell is read here for the first time, so the 1 covers all three events: only the last one
    // found the count used up.
    EXPECT_EQ(rings("Knell"), 1);
    EXPECT_EQ(line(), "Spent");

    // The weapon condition is judged before the run-out. Although no runs are left, the line is
    // "Unarmed" and Knell stays silent.
    play("set Script:Obj_Action.mustHaveWeapon true\nsend Script Trigger_Verb");
    EXPECT_EQ(rings("Knell"), 0);
    EXPECT_EQ(line(), "Unarmed");
    play("send Script runTimes 3\nexpect Script:Obj_Action.runTimes == 3");
}

TEST_F(Sequences, AnActionWalksThenSpeaksThenGivesTheGameBackAndGoesLast) {
    // Lamp starts inactive, so its switching on marks the moment when the action takes effect.
    load("- {name: Lamp, active: false}");
    addScript(
        "Obj_Action",
        "ignoreGameMode: false, waitPath: true, forceWait: true, removeInvObjs: [2], addInvObjs: [3], "
        "useSplitMode: true, narrator: -1, singleMsgs: [04Hello/Olá, Bye], enableObjs: [/Lamp], disableObjs: [.], "
        "leftVerb: true, LeftMouseTo: Use, disableVerb: Cancel",
        "Obj_Game");
    carry({2});
    // Half a second in, the walker is still on the way: the game is not yet held and nothing has
    // been switched.
    play("send Script Trigger_Verb\nseconds 0.5\nexpect Control_0.gameMode == 1\nexpect Lamp:active == false");

    // Mode 2 comes with the end of the walk. Lamp is on by then, but Script, which lists itself in
    // disableObjs, must stay active until its lines are done.
    play("until Control_0.gameMode == 2\nframes 2\nexpect Lamp:active == true\nexpect Script:active == true");
    // Of "04Hello/Olá" only "Hello" is shown, without the digits in front and the part after the
    // slash.
    EXPECT_EQ(line(), "Hello");
    EXPECT_THAT(Obj_Control::inventory, ElementsAre(3));
    EXPECT_EQ(get<Obj_Game>("Script").LeftMouse, Obj_Game::RightVerbs::Use);
    EXPECT_EQ(get<Obj_Game>("Script").Cancel, Obj_Game::Verbs::None);
    settle([&] { return line() == "Bye"; });
    // The last line is showing and the bell is still silent, so the trigger waits for the end of
    // the speech.
    EXPECT_EQ(rings(), 0);

    // The game is given back and Script switches itself off, yet the trigger still arrives exactly
    // once.
    play("until Control_0.gameMode == 1\nexpect Script:active == false\nexpect Obj_Control.noResidual == false");
    EXPECT_EQ(rings(), 1);
}

TEST_F(Sequences, AnActsEffectMomentRunsTheActionAndItsEndGivesTheGameBack) {
    addScript("Obj_Action", "ignoreGameMode: false, forceWaitMode: true, waitAct: -2");
    // The second pass shows that the first one left nothing behind that blocks another run.
    for (int run = 0; run < 2; ++run) {
        play("send Script Trigger_Verb");
        // The condition empties the bell's record as it reads it, so the next pass waits for a new
        // ring.
        settle([&] { return !heardBy("Bell").empty(); });
        // The bell has rung while the act is still playing and the game is still held; mode 1
        // returns only afterwards.
        play(
            "expect Walker:Player_PF.isActing == true\nexpect Control_0.gameMode == 2\nuntil Control_0.gameMode == 1 "
            "1");
    }
}

TEST_F(Sequences, AnActionTakesOnlyItsItems) {
    addScript("Obj_Action", "modeReceiver: Combine, combineObjs: [5], removeObjCombine: true, callResidual: true");
    carry({7, 5});
    // Item 7 is carried but not in combineObjs: the action answers with a line, does not ring and
    // keeps the item.
    play("set Obj_Control.Obj_Combine_A 7\nsend Script Combine_Custom");
    EXPECT_EQ(rings(), 0);
    EXPECT_NE(line(), "");
    play("set Obj_Control.Obj_Combine_A 5\nsend Script Combine_Custom");
    EXPECT_EQ(rings(), 1);
    // Item 5 was accepted and removed, and 7 is left over from the refused attempt.
    EXPECT_THAT(Obj_Control::inventory, ElementsAre(7));
}

TEST_F(Sequences, AVolumeCountsEntriesExitsAndTriggersApart) {
    // Entries, exits and messages have a count of their own here: 1, 2 and 1. Script stands at [1,
    // 1, 1], so walking to (1, 0, 1) enters its volume and walking to (-2, 0, 1) leaves it.
    addScript("Obj_Trigger",
              "enterTrigger: true, exitTrigger: true, receiveTrigger: true, enterRunTimes: 1, exitRunTimes: 2, "
              "runTimes: 1, exitTriggerTargets: [/Knell], enterRunOutMsgs: [Again], runOutMsgs: [Spent], "
              "enterDisable: true, sendRunOutTrigger: true, runOutTrigTargets: [/Knell]",
              "BoxCollider: {trigger: true}");
    walkTo({1, 0, 1});
    EXPECT_EQ(rings(), 1);
    EXPECT_EQ(rings("Knell"), 0);
    walkTo({-2, 0, 1});
    // An exit reaches the common targets as well as its own, so both bells ring.
    EXPECT_EQ(rings(), 1);
    EXPECT_EQ(rings("Knell"), 1);

    // The first message uses up runTimes and rings; the second finds 0 and shows the run-out line.
    play("send Script Trigger_Verb\nframes 5\nsend Script Trigger_Verb");
    EXPECT_EQ(rings(), 1);
    EXPECT_EQ(line(), "Spent");
    const ObjTrigger saved = get<Obj_Trigger>("Script").saveValues();
    // One entry, one exit and one accepted message have happened: 1 becomes 0, 2 becomes 1, and 1
    // becomes 0.
    EXPECT_THAT((std::vector{saved.enterRunTimes, saved.exitRunTimes, saved.runTimes}), ElementsAre(0, 1, 0));

    // The second entry finds its count at 0, so it shows "Again" and does not ring Bell. Script
    // switches off only now: after the first entry it still answered messages, in spite of
    // enterDisable.
    walkTo({1, 0, 1});
    EXPECT_EQ(line(), "Again");
    EXPECT_EQ(rings(), 0);
    // Knell was last read after the exit, so this single ring covers the run-out by message too.
    EXPECT_EQ(rings("Knell"), 1);
    EXPECT_FALSE(object("Script").active());
}

TEST_F(Sequences, AVolumeIgnoresOtherTags) {
    // The walker does not carry the tag Target, so entering has no effect.
    addScript("Obj_Trigger", "enterTrigger: true, tagString: Target", "BoxCollider: {trigger: true}");
    walkTo({1, 0, 1});
    EXPECT_EQ(rings(), 0);
}

TEST_F(Sequences, TogglesFollowTheStoredFlagInActionsAndEachAnimatorInVolumes) {
    load("- {name: A, components: [Animator]}\n- {name: B, components: [Animator]}");
    addScript("Obj_Action", "toggleAnim: true, animator: [/A, /B]");
    // One message leaves A true and B false, as a single flag does that flips once for A and again
    // for B.
    play("send Script Trigger_Verb\nframes 5");
    EXPECT_TRUE(get<engine::Animator>("A").getBool("Flag"));
    EXPECT_FALSE(get<engine::Animator>("B").getBool("Flag"));

    // The volume starts with boolAnim true and ends with false, yet B, which was false, becomes
    // true: it is reversed from its own state and not set from the stored flag.
    addScript("Obj_Trigger", "receiveTrigger: true, toggleAnim: true, boolAnim: true, animator: [/A, /B]");
    play("send Script Trigger_Verb\nframes 5\nexpect Script:Obj_Trigger.boolAnim == false");
    EXPECT_TRUE(get<engine::Animator>("B").getBool("Flag"));
}

TEST_F(Sequences, EveryForcedWaitGivesTheGameBack) {
    // These rows switch off their own object with disableObjs, so the wait has to end and release
    // the game although Script goes inactive.
    const std::pair<const char*, const char*> cases[] = {
        {"ObjTriggerOld", "onEnable: true, triggerMsgs: [Hi], disableObjs: [.]"},
        {"ObjPickUp", "singleMsgs: [Hi], disableObjs: [.]"},
        {"ObjPickUp", "corFlash: 1, disableObjs: [.]"},
        {"ObjPickUp", "onDisable: true, runTimes: 1, singleMsgs: [Hi], disableObjs: [.]"},
    };
    for (const auto& [type, settings] : cases) {
        addScript(type, std::string("forceWait: true, ") + settings);
        object("Script").send("Use_Verb_Custom");
        // The game is held right after the message, and mode 1 must be back by the time Script is
        // off.
        play("expect Control_0.gameMode == 2\nuntil Script:active == false 10\nexpect Control_0.gameMode == 1");
        EXPECT_EQ(rings(), 1) << settings;
    }

    // Here switching the object off is itself the cue. Its forced wait must not leave the game
    // held, and the line must still appear.
    addScript("ObjTriggerOld", "onDisable: true, repeat: 1, forceWait: true, triggerMsgs: [Gone]");
    play("set Script:active false\nframes 2\nexpect Control_0.gameMode == 1\nexpect Obj_Control.noResidual == false");
    EXPECT_EQ(line(), "Gone");
}

TEST_F(Sequences, ACombinationTriggersItsObjectOnlyAfterItsLines) {
    // Lock brings its own Listener, so its record holds both the message it is sent and the
    // trigger it gets from the combination.
    addThing("Lock", "", "ObjCombine: {objCombine: 5, combineMsgs: [Click], forceWait: true, removeInvObjs: [5]}");
    carry({5});
    play("set Obj_Control.Obj_Combine_A 5\nsend Lock Combine_Custom\nseconds 1");
    // After one second the item is already taken, but only the message that was sent has been
    // heard. This read clears it, so the later count of 1 is the trigger alone.
    EXPECT_THAT(heardBy("Lock"), ElementsAre("Combine_Custom"));
    EXPECT_THAT(Obj_Control::inventory, IsEmpty());
    play("until Control_0.gameMode == 1");
    EXPECT_EQ(rings("Lock"), 1);
}

TEST_F(Sequences, ComingIntoViewRunsTheActionsOnce) {
    load(R"(- name: Ghost
  position: [0, 1, -50]
  components:
    - MeshRenderer: {parts: [{sphere: 0.5}]}
    - Obj_Visible:
        runOnVisible: true
        rendererObj: .
        actions: {disableObjs: [.], sendTrigger: true, triggerTargets: [/Bell]})");
    // At z -50 Ghost is out of view, and five frames pass without a ring.
    EXPECT_EQ(rings(), 0);
    // Moved into view, it stays there for the frames that rings lets pass. One ring, and not one
    // per frame, shows that the actions ran once; they also switch Ghost off.
    play("set Ghost:position [0,1,0]");
    EXPECT_EQ(rings(), 1);
    EXPECT_FALSE(object("Ghost").active());
}

}  // namespace
