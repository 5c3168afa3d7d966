/*
 * Checks when routines resume, what ends them and how delayed calls behave. The fixture starts two
 * probes at 50 frames a second, so a frame lasts 0.02 s and 50 frames make one second.
 * Expectations read the probes' story, or their step counter where only progress matters.
 */
#include "engine/scene/probe.h"

using namespace engine;

namespace {

class Routines : public ProbeTest {
protected:
    void SetUp() override {
        launch("--bare --fps 50");
        load("- {name: A, components: [Probe]}\n- {name: B, components: [Probe]}");
        frames();
        story();
    }
    Probe& a() { return get<Probe>("A"); }
};

// The line is taken by value because the routine outlives the call; a reference to a temporary
// would dangle after the wait.
Routine noteAfter(Probe* probe, Wait wait, std::string line) {
    co_await wait;
    probe->note(line);
}

Routine noteAfterTwoFrames(Probe* probe) {
    co_await noteAfter(probe, nextFrame(), "inner");
    co_await noteAfter(probe, nextFrame(), "inner");
    probe->note("outer");
}

Routine borrow(Probe* other) {
    co_await other->count();
}

}  // namespace

TEST_F(Routines, EachWaitEndsInItsPlaceInTheFrame) {
    // Started in a different order from the one expected, so the result comes from the frame and
    // not from the order of starting.
    a().start(noteAfter(&a(), endOfFrame(), "end"));
    a().start(noteAfter(&a(), engine::seconds(0), "time"));
    a().start(noteAfter(&a(), physicsStep(), "stepped"));
    a().callLater("ping", 0);
    // A wait for the next frame must not end in the frame that began it.
    when("A.frame", [](Probe& probe) { probe.start(noteAfter(&probe, nextFrame(), "too soon")); });
    frames();
    EXPECT_EQ(story(), "A.physics B.physics A.stepped A.frame B.frame A.ping A.time A.late B.late A.end");
}

TEST_F(Routines, APauseHoldsGameTimeButNotRealTime) {
    RoutineHandle game = a().start(noteAfter(&a(), engine::seconds(1), "game"));
    RoutineHandle real = a().start(noteAfter(&a(), realSeconds(1), "real"));
    setTimeScale(0);
    // 49 frames are 0.98 s, just short of the second.
    frames(49);
    EXPECT_TRUE(real.running());
    frames();
    EXPECT_FALSE(real.running());
    EXPECT_THAT(story(), testing::Not(testing::HasSubstr("physics")));

    setTimeScale(1);
    frames(49);
    EXPECT_TRUE(game.running());
    frames();
    EXPECT_FALSE(game.running());
}

TEST_F(Routines, NestingCostsNoFrame) {
    a().start(noteAfterTwoFrames(&a()));
    frames(2);
    // B's callbacks would come between the two notes if returning to the outer routine cost a
    // frame.
    EXPECT_THAT(story(), testing::HasSubstr("A.inner A.outer"));
}

TEST_F(Routines, OneOutlivesItsComponentsDisablingButNotItsObjects) {
    a().call("count");
    EXPECT_EQ(a().number, 1);
    a().setEnabled(false);
    frames();
    EXPECT_EQ(a().number, 2);

    object("A").setActive(false);
    // An inactive object refuses new routines, and the refused one does not take its first step.
    EXPECT_FALSE(a().start(a().count()).running());
    object("A").setActive(true);
    frames();
    // Switching the object off ended the routine for good; switching it on again does not resume
    // it.
    EXPECT_EQ(a().number, 2);
}

TEST_F(Routines, StoppedFromWithinItFinishesItsStepAndSparesItsSuccessor) {
    when("A.step", [](Probe& probe) {
        if (probe.number != 2) return;
        probe.stop("count");
        // The new routine takes its first step inside this call, which makes number 3; the stopped
        // one then still sets the text.
        probe.call("count");
        probe.text = "finished";
    });
    a().call("count");
    frames();
    EXPECT_EQ(a().text, "finished");
    EXPECT_EQ(a().number, 3);
    frames(2);
    // Two frames add 2. If the stopped routine went on as well, they would add 4.
    EXPECT_EQ(a().number, 5);
}

TEST_F(Routines, OneEndsWhenItThrowsOrTheComponentItWaitsInHasGone) {
    RoutineHandle borrowed = a().start(borrow(&get<Probe>("B")));
    object("B").destroyNow();
    frames(2);
    EXPECT_FALSE(borrowed.running());

    when("A.step", [](Probe& probe) { probe.target->destroy(); });
    a().call("count");
    frames(3);
    expectError("/A:Probe (count)");
}

TEST_F(Routines, DelayedCallsOutliveASwitchOffRepeatAndCanBeCancelled) {
    a().callLater("ping", 0.5f, 1);
    object("A").setActive(false);
    // Gone so that its frame callbacks stay out of the story.
    object("B").destroyNow();
    story();
    // The calls fall at 0.5 s and 1.5 s; the next would come at 2.5 s.
    seconds(1.6);
    EXPECT_EQ(story(), "A.ping A.ping");
    a().cancelCalls("ping");
    seconds(2);
    EXPECT_EQ(story(), "");
}
