/*
 * Drives an Animator through small controllers written inline and checks the poses, fields, state
 * names and messages that come of them. animate() builds a Model with a child Arm and puts the
 * controller on the Model; a test then sets parameters, steps frames and reads the result back
 * from the scene. Thirty frames count as half a second here, and the expected numbers rest on
 * that. Messages from clip events reach CueRecorder, whose list shows their order and number.
 */
#include "engine/animation/animator.h"

#include "engine/audio/audio_source.h"
#include "support/scene_test.h"

namespace engine {
namespace {

// Clip events call these methods by name, so describe() has to list a method before an event can
// reach it. restart and vanish change the animator from inside its own event.
struct CueRecorder : Component {
    void cue(int number) { heard.push_back(number); }
    void restart() { object().require<Animator>().rebind(); }
    void vanish() { object().destroyNow(); }

    static void describe(Type<CueRecorder>& type) {
        type.members<&CueRecorder::cue, &CueRecorder::restart, &CueRecorder::vanish>();
    }

    std::vector<int> heard;
};

class Animation : public SceneTest {
protected:
    // otherFields is pasted straight in front of "controller: ", so it must be empty or end with a
    // comma and a space. The Arm's rest pose is neither at the origin nor unturned, which tells an
    // offset from rest apart from an absolute pose.
    void animate(const std::string& controller, const std::string& otherFields = "") {
        registerTypes<CueRecorder>();
        load(R"(
  - name: Model
    children: [{name: Arm, position: [1, 0, 0], rotation: [0, 90, 0], components: [{AudioSource: {}}]}]
    components: [{CueRecorder: {}}, {Animator: {)" +
             otherFields + "controller: " + controller + "}}]");
    }

    Animator& animator() { return get<Animator>("Model"); }
    float lift() { return object("Arm").localPosition().y; }
    const std::vector<int>& heard() { return get<CueRecorder>("Model").heard; }

    /// Lifts the arm by a metre a second while "Flag" is set, and lowers it by a cross-fade.
    const std::string lever = R"({parameters: {Flag: false, Pace: 1}, states: {
        Down: {transitions: [{to: Up, when: Flag}]},
        Up: {speedParameter: Pace, transitions: [{to: Down, when: not Flag, after: 1, blend: 0.5}],
             clip: {tracks: [{object: Arm, field: move, ease: linear, keys: [[0, [0, 0, 0]], [1, [0, 1, 0]]]}]}}}})";
};

TEST_F(Animation, TracksDrivePosesSwitchesAndDescribedFields) {
    animate(R"({states: {Show: {clip: {loop: true, tracks: [
        {object: Arm, field: turn, ease: linear, keys: [[0, [0, 0, 0]], [2, [0, 360, 0]]]},
        {field: scale, keys: [[0, [1, 1, 1]], [1, [3, 3, 3]]]},
        {object: Arm, field: AudioSource.volume, ease: step, keys: [[0, 0.25], [1, 0.75]]},
        {object: Arm, field: AudioSource.mute, keys: [[0, false], [1, true]]},
        {object: Arm, field: active, keys: [[0, true], [1, false]]}]}}}})");
    // One pass is 30 + 45 + 45 = 120 frames, the clip's two seconds, so the second pass meets the
    // same phases after the loop has wrapped.
    for (int pass = 0; pass < 2; ++pass) {
        frames(30);
        // A quarter of the 360 degree turn is 90, added to the 90 of the Arm's rest rotation.
        EXPECT_NEAR(object("Arm").localEuler().y, 180, 0.1f);
        EXPECT_NEAR(object("Model").localScale().x, 2, 0.01f);
        EXPECT_EQ(get<AudioSource>("Arm").volume, 0.25f);
        EXPECT_FALSE(get<AudioSource>("Arm").mute);
        EXPECT_TRUE(object("Arm").active());
        frames(45);
        EXPECT_EQ(get<AudioSource>("Arm").volume, 0.75f);
        EXPECT_TRUE(get<AudioSource>("Arm").mute);
        EXPECT_FALSE(object("Arm").active());
        frames(45);
    }
}

TEST_F(Animation, ATransitionWaitsForItsClipThenBlendsBackToRest) {
    animate(lever);
    animator().setBool("Flag", true);
    frames(30);
    EXPECT_NEAR(lift(), 0.5f, 0.01f);

    animator().setBool("Flag", false);
    // Frame 59 is just short of the clip's end, so the transition still waits although its
    // condition holds.
    frames(29);
    EXPECT_EQ(animator().state(), "Up");
    // Now 75 frames, or 1.25 s: the blend began at 1 s and is halfway through its 0.5 s, so half
    // of the one metre lift is left. The state already bears the new name during the blend.
    frames(16);
    EXPECT_EQ(animator().state(), "Down");
    EXPECT_NEAR(lift(), 0.5f, 0.05f);
    frames(20);
    EXPECT_EQ(object("Arm").localPosition(), Vec3(1, 0, 0));

    // Down has no clip, so the animator must not write the rest pose over this position.
    object("Arm").setLocalPosition({0, 7, 0});
    frames();
    EXPECT_EQ(lift(), 7) << "what is at rest is left to others";
}

TEST_F(Animation, SpeedsMultiplyAndPausesFreeze) {
    animate(lever, "speed: 0.5, parameters: {Flag: true}, ");
    animator().setFloat("Pace", 3);
    // Speed 0.5 times Pace 3 is 1.5, and 20 frames are a third of a second: 1.5 / 3 = 0.5 m.
    frames(20);
    EXPECT_NEAR(lift(), 0.5f, 0.01f);

    animator().setEnabled(false);
    frames(10);
    animator().setEnabled(true);
    setTimeScale(0);
    frames(10);
    setTimeScale(1);
    animator().speed = 0;
    frames(10);
    EXPECT_NEAR(lift(), 0.5f, 0.01f);

    // The pose is back at once, without a frame between. Pace returns to the controller's 1, but
    // Flag to the true given on the component, which outranks the controller's false.
    animator().rebind();
    EXPECT_EQ(lift(), 0);
    EXPECT_EQ(animator().state(), "Down");
    EXPECT_EQ(animator().getFloat("Pace"), 1);
    EXPECT_TRUE(animator().getBool("Flag"));
}

TEST_F(Animation, ANumberChoosesTheActAndItsEventsComeOnceInOrder) {
    animate(R"({parameters: {Acting: false, Act_Number: 0},
        anyState: [{to: Wave, when: [Acting, Act_Number == 2], set: {Acting: false}}],
        states: {Idle: {}, Wave: {transitions: [{to: Idle, after: 1}], clip: {events: [
            {time: 0.5, message: cue, argument: 2}, {time: 0, message: cue, argument: 1}]}}}})");
    // Both conditions of the list must hold, so Acting alone with the wrong number starts nothing.
    animator().setBool("Acting", true);
    animator().setInt("Act_Number", 1);
    seconds(1);
    EXPECT_THAT(heard(), testing::IsEmpty());

    animator().setInt("Act_Number", 2);
    // Wave clears Acting as it is entered; otherwise it could start again from Idle within these
    // two seconds. The events are listed late one first, yet arrive by time.
    seconds(2);
    EXPECT_THAT(heard(), testing::ElementsAre(1, 2));
    EXPECT_EQ(animator().state(), "Idle");
}

TEST_F(Animation, ALongFrameLosesNoEventOfALoop) {
    animate(R"({states: {Walk: {clip: {loop: true, length: 0.1, events: [
        {time: 0.02, message: cue, argument: 1}, {time: 0.1, message: cue, argument: 2}]}}}})");
    // A frame of 0.25 s spans two and a half loops of 0.1 s. The events fall at 0.02, 0.1, 0.12,
    // 0.2 and 0.22, and the one at the very end of the clip comes before the wrap.
    driver().world().frame(0.25);
    EXPECT_THAT(heard(), testing::ElementsAre(1, 2, 1, 2, 1));
}

TEST_F(Animation, AReceiverMayRebindOrDestroyTheAnimator) {
    animate(R"({parameters: {Doomed: false}, anyState: [{to: Go, when: Doomed}], states: {
        Stay: {clip: {events: [{time: 0, message: cue}, {time: 0, message: restart}, {time: 0, message: cue}]}},
        Go: {clip: {events: [{time: 0, message: vanish}, {time: 0, message: cue}]}}}})");
    // In each frame the first cue is heard, then restart rebinds and the second cue is dropped;
    // three frames give three cues, not six.
    frames(3);
    EXPECT_EQ(heard().size(), 3u);

    animator().setBool("Doomed", true);
    // vanish destroys the Model while its events are being sent, so the cue behind it has no
    // receiver left.
    frames(2);
    EXPECT_EQ(findObject("/Model"), nullptr);
}

TEST_F(Animation, MistakesInAControllerAreNamed) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"no/such_file", "no/such_file"},
        {"{states: {}}", "needs a state"},
        {"{states: {A: {transitions: [{to: B}]}}}", "no state \"B\""},
        {"{states: {A: {transitions: [{to: A, when: Flag}]}}}", "no parameter \"Flag\""},
        {"{states: {A: {clip: {loop: true}}}}", "too short"},
        {"{states: {A: {clip: {tracks: [{field: move, keys: [[0, 1]]}]}}}}", "[x, y, z]"},
        {"{states: {A: {clip: {tracks: [{field: AudioSource.bass, keys: [[0, 1]]}]}}}}", "AudioSource.bass"},
    };
    // The message must name the place, "test:", as well as the mistake.
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { animate(mistake.first); },
                    testing::ThrowsMessage<Error>(
                        testing::AllOf(testing::HasSubstr("test:"), testing::HasSubstr(mistake.second))));
    }

    animate(R"({states: {A: {clip: {tracks: [{object: Leg, field: move, keys: [[0, [0, 1, 0]]]},
                                             {object: Tail, optional: true, field: move, keys: [[0, [0, 1, 0]]]}]}}}})");
    frames(3);
    // A missing object is no reason to refuse the controller: loading succeeds and Leg is reported
    // in an error line, whereas Tail is marked optional.
    expectError("Leg");
}

}  // namespace
}  // namespace engine
