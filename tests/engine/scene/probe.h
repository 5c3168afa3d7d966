/*
 * A component that records its callbacks and the fixture that reads them. Each callback goes
 * through note, which appends to the shared story and then runs the hook set for that object and
 * moment. Story and hooks are static, so they outlast the objects and have to be cleared between
 * tests.
 */
#pragma once

#include <functional>
#include <map>

#include "support/scene_test.h"

/// Writes down what happens to it, and does what a test tells it to at any of those moments.
class Probe : public engine::Component {
public:
    // The gap makes a value differ from its position in the list.
    enum class Mood { Calm, Cross = 7 };

    int number = 0;
    std::string text;
    Mood mood = Mood::Calm;
    engine::Color color;
    engine::List<int> numbers;
    engine::Ref<engine::Object> target;
    engine::Ref<Probe> other;
    engine::TemplateRef copyOf;
    engine::Event event;

    static inline int counter = 5;
    static inline std::vector<std::string> story;
    /// By "Object.moment".
    static inline std::map<std::string, std::function<void(Probe&)>> hooks;

    void note(const std::string& moment) {
        std::string line = object().name + "." + moment;
        story.push_back(line);
        // The hook may destroy this probe, so nothing here touches a member after it. Looking
        // first avoids calling the empty function that [] would insert.
        if (hooks.contains(line)) hooks[line](*this);
    }
    void ping() { note("ping"); }
    void setNumber(int value) { number = value; }

    // Runs until it is stopped from outside or a hook throws; number tells how many steps it has
    // taken.
    engine::Routine count() {
        while (true) {
            ++number;
            note("step");
            co_await engine::nextFrame();
        }
    }

    static void describe(engine::Type<Probe>& type) {
        type.members<&Probe::number, &Probe::text, &Probe::mood, &Probe::color, &Probe::numbers, &Probe::target,
                     &Probe::other, &Probe::copyOf, &Probe::event, &Probe::counter, &Probe::ping, &Probe::setNumber,
                     &Probe::count>();
    }

private:
    void onWake() override { note("wake"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { note("physics"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    // The flag is still set when the object went inactive or is being destroyed, and clear when
    // the component itself was switched off.
    void onDisable() override { note(enabled() ? "disable" : "disabled"); }
    void onDestroy() override { note("destroy"); }
};

class ProbeTest : public SceneTest {
protected:
    ProbeTest() {
        engine::registerTypes<Probe>();
        Probe::story.clear();
    }
    void TearDown() override {
        // Must come before the base class ends the scene, since hooks may hold references to
        // locals of a test that has already returned.
        Probe::hooks.clear();
        SceneTest::TearDown();
    }

    /// What has happened since the last call.
    static std::string story() { return fmt::format("{}", fmt::join(std::exchange(Probe::story, {}), " ")); }
    // Replaces any earlier hook for the same moment.
    static void when(const std::string& moment, std::function<void(Probe&)> action) { Probe::hooks[moment] = action; }

    /// A with its child B, and C.
    void loadFamily() {
        load(R"(
- {name: A, components: [Probe], children: [{name: B, components: [Probe]}]}
- {name: C, components: [Probe]})");
    }
    void startFamily() {
        loadFamily();
        frames();
        // Drops the wake, start and first frame, so a test's story begins after them.
        story();
    }
};
