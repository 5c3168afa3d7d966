/*
 * Checks that components which react to a cue switch, send and call the right things, in the right
 * order. A witness on the objects concerned writes enabling, disabling and received messages into
 * one shared string, which is compared with the expected story. The later tests load several
 * components into one scene, give them their cues and read the results from the objects, the
 * platform and the log.
 */
#include "support/scene_test.h"

using namespace engine;

namespace {

/// Writes down what happens to its object.
class Witness : public Component {
public:
    // Shared by all witnesses, so the order across different objects is kept. It outlives a launch
    // and has to be cleared between cases.
    static inline std::string story;

    // The two trigger names write different words, so a story also shows which message a class
    // uses.
    void Trigger() { story += "trigger "; }
    void Trigger_Verb() { story += "verb "; }
    void note(const std::string& word) { story += word + " "; }
    static void describe(Type<Witness>& type) {
        type.members<&Witness::Trigger, &Witness::Trigger_Verb, &Witness::note>();
    }

private:
    void onEnable() override { story += "+" + object().name + " "; }
    void onDisable() override { story += "-" + object().name + " "; }
};

class Wiring : public SceneTest {};

TEST_F(Wiring, EachClassRunsItsActionsInItsOwnOrder) {
    registerTypes<Witness>();
    // Own is listed before D on purpose: a story with "-D" first and "-Own" last shows a class
    // that leaves its own object to the end.
    const std::string switches =
        "disableObjs: [/Own, /D], enableObjs: [/E], toggleObjs: [/T], sendTrigger: true, triggerTargets: [/R]";
    const std::string custom =
        switches + ", sendObjCustom: true, runObjCustom: note, argument: word, sendMsgCustom: [/R]";
    const std::string a =
        "actions: {" + switches + ", sendMsg: true, stringMsg: note, argument: word, sendMsgTargets: [/R]}";
    const std::string b = "actions: {" + custom + "}";
    // AdEnable, for example, enables E and T, then disables Own and D in list order, and only then
    // sends. KeyListener with dontDisableThis has no "-Own" at all. T starts inactive, so toggling
    // it reads "+T".
    const struct {
        std::string type, fields, entry, story;
    } cases[] = {
        {"ActionEvents", a, "TriggerAction", "-D +E +T trigger word -Own "},
        {"ActionEvents", a, "TriggerA", ""},
        {"KeyListener", a + ", disableOnComplete: true, dontDisableThis: true", "run", "-D +E +T trigger word "},
        {"MoveObject", a, "run", "-D +E +T trigger word -Own "},
        {"MoveObj", b, "run", "+E +T -D verb word -Own "},
        {"IfSettings", b, "run", "+E +T -D verb word -Own "},
        {"KeyListenerTrigger", custom + ", sendEDT: true", "sendTriggerEvent", "-Own -D +E +T word verb "},
        {"AdEnable", b, "run", "+E +T -Own -D verb word "},
        {"AnimListener", "enableObjs: [/E], disableObjs: [/Own, /D], sendTrigger: true, triggerTargets: [/R]",
         "runTriggers", "+E -Own -D verb "},
    };
    for (const auto& row : cases) {
        launch("--bare");
        load("- {name: Own, components: [Witness, " + row.type + ": {" + row.fields + "}]}\n" +
             "- {name: D, components: [Witness]}\n- {name: R, components: [Witness]}\n"
             "- {name: E, active: false, components: [Witness]}\n- {name: T, active: false, components: [Witness]}");
        // Cleared after loading, so that enabling the objects during the load does not count.
        Witness::story.clear();
        object("Own").send(row.entry);
        EXPECT_EQ(Witness::story, row.story) << row.type;
    }
}

TEST_F(Wiring, SwitchesAndListenersAnswerTheirCues) {
    launch("--scene workshop");
    load(R"(
- {name: Lamp, active: false}
- {name: Flag, components: [Animator, AnimListener: {runIfTrue: true, runOnce: true, enableObjs: [/Lamp]}]}
- {name: Leaver, components: [AutoDisable: {destroy: true, disableObjs: true, disableThese: [/Lamp]}]}
- {name: Script, components: [ScriptTemplate]}
- {name: Ending, components: [EnableFinalPanel: {runOnEnable: true, activateOnEnable: true, disableOnEnable: true}]})");
    // Lamp comes on through the animator's flag, after which the listener's object goes off. Lamp
    // then stays on when Leaver's AutoDisable is disabled. Mode 2 is set by hand so that the
    // script's return to 1 can be seen.
    play(R"(
frames 3
expect /Lamp:active == false
call /Flag:Animator.setBool Flag true
frames 3
expect /Flag:active == false
set /Leaver:AutoDisable.enabled false
expect /Lamp:active == true
set Control_0.gameMode 2
send /Script triggerScript
expect Control_0.gameMode == 1
expect /Script:active == false)");
    // AutoDisable was the only component, and with destroy set it removes itself.
    EXPECT_TRUE(object("/Leaver").components().empty());
}

TEST_F(Wiring, AnAddressIsHandedOverAsItIsAndAnEmptyOneOpensNothing) {
    load(R"(- {name: Link, components: [ButtonWebLink: {openURL: true}, Misc, closedemo]})");
    // No address is set on the component, so this call must leave no entry in the list checked
    // below.
    object("Link").send("openLink");
    // The quotes and brackets must reach the platform unchanged, character for character.
    object("Link").send("OpenURL", "https://example.org/');x('");
    EXPECT_THAT(driver().platform().openedAddresses, testing::ElementsAre("https://example.org/');x('"));
    object("Link").send("CloseDemo");
    EXPECT_TRUE(platform().quitting());
}

TEST_F(Wiring, ToolsAndSmallMoversDoTheirJobs) {
    load(R"(
- {name: Eye, position: [0, 0, -10], components: [Camera: {main: true}]}
- {name: Line, components: [Text, DisplayMsg: {msgTxt: .}, DebugTools, DebugValuesAmmo]}
- {name: Clicks, components: [AudioSource, SndPlayer: {sounds: [interface/hover, interface/click]}]}
- {name: Dump, components: [ScriptSetter, BOSTA, DebugTemp: {monster2: /Spot}, InitMeshVisible]}
- {name: Spot, tag: HotSpot, components: [MeshRenderer, PingPongZ, Scale2D: {active: true}]}
- {name: Flat, components: [SpriteRenderer, SpriteMirror: {interval: 9}, MoveAjust: {refObj: /Edge, moveObj: .}]}
- {name: Edge, position: [9, 0, 0], components: [PositionAjust]}
- {name: Gone, components: [Disabler]}
- {name: Puff, components: [ParticleEmitter: {burst: 1, lifetime: 0.1, duration: 0.1}, SelfDestructParticle: {particle: .}]}
- {name: Lead, components: [Animator: {parameters: {WalkVel: 2}}]}
- {name: Second, components: [Animator, AnimSync: {thisAnimator: ., refAnimator: /Lead, factorFV: 3}]}
- {name: Flier, components: [FreeFly]}
- {name: Stroller, components: [WalkingCameraDemo]})");
    // The keys act on the whole scene, so one script serves all the objects. Holding W for four
    // seconds moves both Flier and Stroller. Alpha1 comes last because it switches Spot off, whose
    // renderer is checked before.
    play(R"(
hold Delete
key M
expect Line:Text.text == "FPS = 120"
expect Clicks:AudioSource.playCount == 1
hold W
seconds 4
expect Flier:FreeFly.currentSpeed > 14.9
expect Stroller:position.z > 11.9
expect Edge:active == false
expect Flat:position.x > 2
expect Flat:SpriteRenderer.flipX == true
expect Gone:active == false
expect Spot:MeshRenderer.enabled == false
key Alpha1
expect Spot:active == false)");
    // The burst lives 0.1 seconds, so after the four seconds above Puff has long removed itself.
    EXPECT_EQ(findObject("/Puff"), nullptr);
    EXPECT_THAT(driver().log(), testing::Contains(testing::HasSubstr("Var Name:  monster2")));
}

}  // namespace
