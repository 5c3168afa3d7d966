/*
 * Loads scenes, templates and tables from YAML that the tests write themselves, and checks the
 * objects that result or the error that names the faulty line. Files go to the data folder, which
 * is put first among the asset roots, so they must be written before the load that refers to them.
 * play() checks fields by path, and story() hands over the life-cycle events since its last call,
 * so a test empties it before the step it wants to judge.
 */
#include "app/build_info.h"
#include "engine/physics/simulation/layer_table.h"
#include "engine/scene/probe.h"
#include "engine/storage/files.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class SceneFiles : public ProbeTest {
protected:
    void SetUp() override { restart(); }

    /// The data folder also serves as an asset root.
    void restart(const std::string& options = "") {
        launch("--bare " + options);
        std::vector roots = assetFolders();
        roots.insert(roots.begin(), dataFolder());
        setAssetRoots(roots);
    }
    void write(const std::string& name, const std::string& text) {
        // ASSERT_TRUE in a helper leaves just the helper: after a failed write the test counts as
        // failed but runs on.
        ASSERT_TRUE(writeFileSafely(dataFolder() / (name + ".yaml"), text));
    }
    void writeLamp() {
        // The two Probes point at each other, down by ./Bulb and up by .., so a test can tell
        // whether a copy's references stay inside the copy.
        write("templates/lamp", R"(
name: Lamp
tag: Light
components: [Probe: {number: 1, text: lamp, other: ./Bulb}]
children: [{name: Bulb, components: [Probe: {target: .., number: 2}]}])");
    }
};

}  // namespace

TEST_F(SceneFiles, FieldsOfEveryKindAreRead) {
    load(R"(
- name: A
  layer: UI
  components:
    - Probe: {number: -3, text: "12", mood: 7, color: "#ff000080", numbers: [1, 2], other: "./B:Probe[1]"}
  children:
    - name: B
      components:
        - Probe: &shared {mood: Cross, number: 1}
        - Probe: {<<: *shared, number: 2, event: [{target: .., call: setNumber}, {target: ., call: setActive, with: false}]})");
    // The merge gives B's second Probe the mood Cross, while its own number 2 beats the merged 1.
    // Probe[1] counts from zero and so means that one. Cross has the value 7, so A's mood, written
    // as 7, equals Cross. Alpha 0x80 is 128/255, near 0.5, and B names no layer but has its
    // parent's.
    play(R"(
expect A:Probe.mood == Cross
expect A:Probe.color near [1,0,0,0.5]
expect A:Probe.numbers[1] == 2
expect A:Probe.other.number == 2
expect A:Probe.other.mood == 7
expect B:layer == 5)");

    // The call without a fixed argument passes on the raised 8, while setActive gets its own
    // false.
    get<Probe>("A").other->event.raise(8);
    play("expect A:Probe.number == 8\nexpect B:active == false");
}

TEST_F(SceneFiles, TemplatesInheritAndAreOverriddenFieldByField) {
    writeLamp();
    write("templates/tall_lamp", "{template: lamp, components: [Probe: {number: 10}], children: [{name: Pole}]}");
    load("- {name: Mine, template: tall_lamp, children: [{name: Bulb, components: [Probe: {number: 20}]}]}");
    // The scene's Bulb is matched by name with the inherited one, so Mine has two children, Bulb
    // and Pole, not three.
    play(R"(
expect Mine:tag == Light
expect Mine:children.size == 2
expect Mine:Probe.text == lamp
expect Mine:Probe.number == 10
expect Mine:Probe.other.number == 20
expect Bulb:Probe.target == Mine)");
}

TEST_F(SceneFiles, ACopyWakesInItsPlaceWithReferencesIntoItself) {
    writeLamp();
    load("- {name: Maker, position: [1, 0, 0], components: [Probe: {copyOf: lamp}]}");
    // Checked during wake itself: the place must be set before the first callback runs, and
    // Maker's own x of 1 must not be added to it.
    when("Lamp.wake", [](Probe& probe) { EXPECT_EQ(probe.object().position(), Vec3(5, 6, 7)); });
    story();
    Ref<Object> copy = get<Probe>("Maker").copyOf->instantiate({5, 6, 7}, {}, &object("Maker"));
    EXPECT_EQ(story(), "Lamp.wake Lamp.enable Bulb.wake Bulb.enable");
    EXPECT_EQ(copy->require<Probe>().other->target, copy);
}

TEST_F(SceneFiles, ABrokenFileNamesItsLineAndLeavesNothing) {
    write("templates/loop", "name: Loop\nchildren: [{template: loop}]");
    write("templates/bad", "name: Bad\n\ncomponents: [Probe: {number: x}]");
    write("templates/empty", "");
    write("materials/empty", "# nothing yet\n");
    const std::pair<const char*, const char*> cases[] = {
        {"components: [Probe: {number: 1]", "test:4:"},
        {"components: [Nonsense]", "test:4: Nonsense: there is no such component type"},
        {"components: [Probe: {size: 1}]", "test:4: size: Probe has no such field"},
        {"components: [Probe: {number: 1.5}]", "test:4: number: '1.5' is not a whole number"},
        {"components: [Probe: {numbers: 3}]", "test:4: numbers: a list is needed"},
        {"components: [Probe: {mood: Glad}]", "test:4: mood: 'Glad' is none of Calm, Cross"},
        {"components: [Probe: {target: ./Nobody}]", "test:4: target: there is no object"},
        {"components: [Probe: {event: {target: ., call: dance}}]", "test:4: call: /B has no operation"},
        {"components: [Probe: {copyOf: ../../secret}]", "test:4: copyOf: there is no asset"},
        {"components: [Probe: {copyOf: bad}]", "bad.yaml:3: number"},
        {"name: Again", "test:4: the key 'name' is given twice"},
        {"position: [1, 2]", "test:4: position: a list of 3"},
        {"colour: red", "test:4: colour: unknown key"},
        {"template: loop", "loop.yaml:2: template: 'loop' refers to itself"},
        {"template: empty", "templates/empty.yaml:1: the file holds nothing"},
        {"components: [Probe: {copyOf: empty}]", "templates/empty.yaml:1: the file holds nothing"},
        {"components: [MeshRenderer: {parts: [{quad: 1}], material: empty}]",
         "materials/empty.yaml:1: the file holds nothing"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { load(fmt::format("- {{name: A, components: [Probe]}}\n- name: B\n  {}", line)); },
                    testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
    EXPECT_TRUE(rootObjects().empty());
    EXPECT_EQ(story(), "");
}

TEST_F(SceneFiles, ATableOfLayersThatIsMissingOrEmptyIsNamedOnceAndLetsAllMeet) {
    const int heldWeapon = layerNamed("HeldWeapon");
    // With the data folder as the sole root, collisions.yaml is missing on the first pass; the
    // write at the end of that pass leaves it present but empty for the second.
    setAssetRoots({dataFolder()});
    for (const char* problem : {"collisions.yaml is missing", "collisions.yaml:1: the file holds nothing"}) {
        for (int world = 0; world < 2; ++world) {
            EXPECT_TRUE(physics::LayerTable::load().metBy(heldWeapon).has(0));
        }
        expectError(problem);
        write("collisions", "");
    }
}

TEST_F(SceneFiles, AHeldLoadWaitsAndThenReplacesAllButThePersistent) {
    write("scenes/indoor", "objects: [{name: New, components: [Probe: {other: /A/B}]}]");
    startFamily();
    object("B").makePersistent();

    std::shared_ptr<SceneLoad> loading = loadSceneAsync(1);
    loading->allowActivation = false;
    frames(5);
    EXPECT_EQ(loading->progress, SceneLoad::readyProgress);
    EXPECT_FALSE(loading->done);

    loading->allowActivation = true;
    story();
    frames();
    // The old scene is torn down before the new one wakes, yet New still finds /A/B, because B was
    // made persistent.
    EXPECT_THAT(story(), HasSubstr("C.disable C.destroy New.wake New.enable"));
    EXPECT_TRUE(loading->done);
    EXPECT_EQ(activeSceneIndex(), 1);
    play("expect New:Probe.other == /A/B");
}

TEST_F(SceneFiles, TheRunningSceneGoesOnWhenALoadFails) {
    write("scenes/indoor", "objects: [{name: New, components: [Nonsense]}]");
    startFamily();
    std::shared_ptr<SceneLoad> loading = loadSceneAsync(1);
    frames(3);
    // The load goes on in later frames, after the call has returned, so its error is reported and
    // marked in failed, not thrown.
    expectError("indoor.yaml:1");
    EXPECT_TRUE(loading->failed);
    EXPECT_NE(findObject("/C"), nullptr);
}
