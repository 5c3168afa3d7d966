/*
 * Pins down when components get their callbacks and what happens when objects are switched, moved,
 * destroyed or sent messages in the middle of them. Probes write each callback into one shared
 * story as "Object.moment", and hooks set with when() make changes from inside a callback. Reading
 * story() also empties it, so each expectation covers what happened since the last reading.
 */
#include "engine/scene/probe.h"

using namespace engine;
using Life = ProbeTest;

TEST_F(Life, ComponentsWakeInFileOrderAndStartBeforeTheirFirstStep) {
    launch("--bare --fps 50");
    load(R"(
- name: A
  components: [Probe: {other: /C}]
  children: [{name: B, components: [Probe: {enabled: false}]}, {name: Off, active: false, components: [Probe]}]
- {name: C, components: [Probe]})");
    // B wakes although it is disabled, but gets no enable; Off, being inactive, does not even
    // wake.
    EXPECT_EQ(story(), "A.wake A.enable B.wake C.wake C.enable");
    frames();
    EXPECT_EQ(story(), "A.start C.start A.physics C.physics A.frame C.frame A.late C.late");

    get<Probe>("B").setEnabled(true);
    frames();
    // Enabled late, B still takes its place between A and C instead of going last.
    EXPECT_THAT(story(), testing::HasSubstr("B.enable B.start A.physics B.physics C.physics"));
}

TEST_F(Life, WhatIsSwitchedOnDuringAFrameGetsNoCallbackBeforeItStarts) {
    startFamily();
    load("- {name: Late, active: false, components: [Probe]}");
    // Wake and enable run at once, inside setActive, but the start has to wait for a later frame,
    // and so do the frame callbacks.
    when("A.frame", [&](Probe&) { object("Late").setActive(true); });
    frames();
    EXPECT_THAT(story(), testing::EndsWith("Late.wake Late.enable B.frame C.frame A.late B.late C.late"));
}

TEST_F(Life, SwitchingOffKeepsTheEnabledFlagAndWakesOnlyOnce) {
    startFamily();
    object("A").setActive(false);
    object("A").setActive(true);
    get<Probe>("C").setEnabled(false);
    // The last word is "disabled" because C's own flag was cleared; A and B went off with their
    // flags still set.
    EXPECT_EQ(story(), "A.disable B.disable A.enable B.enable C.disabled");
}

TEST_F(Life, DestroyedAtOnceWhileWakingNothingMoreOfItRuns) {
    when("A.wake", [](Probe& probe) { probe.object().destroyNow(); });
    loadFamily();
    // A was not yet enabled, so it gets no disable, and B had not woken, so it gets no destroy.
    EXPECT_EQ(story(), "A.wake A.destroy C.wake C.enable");
    EXPECT_EQ(findObject("/A"), nullptr);
}

TEST_F(Life, PlainDestructionStopsCallbacksAtOnceAndEmptiesReferencesAtTheFramesEnd) {
    startFamily();
    Ref<Probe> child = get<Probe>("B");
    when("A.frame", [](Probe& probe) { probe.object().destroy(); });
    // The object still exists this late in the frame, though its own callbacks have already
    // stopped.
    when("C.late", [&](Probe&) { EXPECT_TRUE(child); });
    frames();
    EXPECT_THAT(story(), testing::EndsWith("A.frame C.frame C.late A.disable B.disable A.destroy B.destroy"));
    EXPECT_FALSE(child);
}

TEST_F(Life, AnyChangeToTheTreeIsSafeFromInsideAnyCallback) {
    const std::function<void(Object&)> changes[] = {
        [](Object& self) { self.destroyNow(); },       [](Object& self) { self.root().destroyNow(); },
        [](Object& self) { self.root().destroy(); },   [](Object& self) { self.root().setActive(false); },
        [](Object& self) { self.setParent(nullptr); }, [](Object& self) { self.setParent(findObject("/C")); },
    };
    // Each of the nine moments is tried with each of the six changes, in a fresh world.
    for (const char* moment : {"wake", "enable", "start", "physics", "frame", "step", "ping", "disable", "destroy"}) {
        for (const auto& change : changes) {
            launch("--bare");
            story();
            // The hook has to be in place before loading, as wake and enable already run then.
            when(fmt::format("B.{}", moment), [&](Probe& probe) { change(probe.object()); });
            loadFamily();
            for (Probe* probe : findAll<Probe>(Search::All)) probe->call("count");
            frames(3);
            // Goes through a copy, because a hook may change the list of roots during the loop.
            for (Object* root : std::vector(rootObjects())) root->broadcast("ping");
            if (Object* parent = findObject("/A")) parent->destroy();
            frames(2);
            // Without this, the callbacks run as the next launch ends the world would make the
            // change again.
            Probe::hooks.clear();
            launch("--bare");

            // Counts in the story itself, since story() would empty it at the first reading.
            auto times = [](const char* line) { return std::count(Probe::story.begin(), Probe::story.end(), line); };
            // The exact order differs with the change, but what was enabled or woken must be
            // disabled or destroyed equally often.
            EXPECT_EQ(times("B.enable"), times("B.disable")) << moment;
            EXPECT_EQ(times("B.wake"), times("B.destroy")) << moment;
        }
    }
}

TEST_F(Life, ReparentingKeepsTheWorldPoseAndTakesTheParentsActivity) {
    load(R"(
- {name: Table, position: [1, 2, 3], rotation: [0, 90, 0], scale: 2, active: false}
- {name: Cup, position: [1, 2, 5], components: [Probe]})");
    object("Cup").setParent(&object("Table"));
    EXPECT_THAT(story(), testing::EndsWith("Cup.disable"));
    // The cup is 2 along z from the table. Undoing the quarter turn makes that -2 along x, and
    // undoing the scale of 2 makes it -1.
    play("expect Cup:position near [1,2,5]\nexpect Cup:localPosition near [-1,0,0]\nexpect Cup:scale.x near 0.5");
    EXPECT_THROW(object("Table").setParent(&object("Cup")), Error);
}

TEST_F(Life, AFaultInACallbackGivesOneLineAndTheFrameGoesOn) {
    const std::pair<std::function<void(Probe&)>, const char*> faults[] = {
        {[](Probe& p) { p.target->destroy(); }, "/A/B:Probe (onFrame): an empty reference"},
        {[](Probe& p) { p.numbers[-1] = 1; }, "/A/B:Probe (onFrame): index -1"},
        {[](Probe& p) { p.object().setPosition(Vec3(NAN)); }, "not a number"},
    };
    startFamily();
    for (const auto& [fault, line] : faults) {
        when("B.frame", fault);
        frames();
        expectError(line);
        // C comes after B, so its callback shows that the fault did not end the frame.
        EXPECT_THAT(story(), testing::HasSubstr("C.frame"));
    }
}

TEST_F(Life, DescribedStaticsGoBackWhenTheWorldEnds) {
    play("set Probe.counter 9");
    launch("--bare");
    EXPECT_EQ(Probe::counter, 5);
}

TEST_F(Life, MessagesReachDisabledComponentsButNoInactiveObject) {
    startFamily();
    get<Probe>("A").setEnabled(false);
    story();
    // ping takes no argument, so the extra one is dropped.
    object("A").broadcast("ping", "ignored");
    EXPECT_EQ(story(), "A.ping B.ping");

    object("C").send("setNumber", 4);
    EXPECT_EQ(get<Probe>("C").number, 4);
    object("C").send("setNumber");
    // A missing argument arrives as zero.
    EXPECT_EQ(get<Probe>("C").number, 0);

    object("B").setActive(false);
    EXPECT_FALSE(object("B").send("ping"));
    object("C").send("unheard", {}, Delivery::Required);
    expectError("unheard");
}

TEST_F(Life, PlainDestructionLetsAMessageReachTheRestButDestructionAtOnceDoesNot) {
    load("- {name: A, components: [Probe, Probe]}\n- {name: B, components: [Probe, Probe]}");
    // Both probes on an object share its hook, as hooks go by the object's name.
    when("A.ping", [](Probe& probe) { probe.object().destroy(); });
    when("B.ping", [](Probe& probe) { probe.object().destroyNow(); });
    story();
    object("A").send("ping");
    object("B").send("ping");
    EXPECT_EQ(story(), "A.ping A.ping B.ping B.disable B.disable B.destroy B.destroy");
}

TEST_F(Life, AChainThatFeedsItselfEndsWithOneLine) {
    startFamily();
    // Every ping sends two more, so a limit on depth alone would not do: 30 levels would already
    // mean about a billion calls.
    when("C.ping", [](Probe& probe) {
        probe.object().send("ping");
        probe.object().send("ping");
    });
    object("C").send("ping");
    expectError("feeds itself");

    when("A.enable", [](Probe& probe) { probe.object().setActive(false); });
    when("A.disable", [](Probe& probe) { probe.object().setActive(true); });
    object("A").setActive(false);
    expectError("feeds itself");
}
