/*
 * Checks that the objects saved in each scene have unique indexes from 0 up to the count that
 * `Sav_Control` holds for that scene. `faultsIn` gathers the faults as text, so one run reports
 * them all and an empty result means none. The second test feeds it a faulty scene to show that it
 * does find them.
 */
#include <map>

#include "adventure/interface/saves/obj_save.h"
#include "adventure/interface/saves/sav_control.h"
#include "engine/scene/files/scene_loader.h"
#include "support/scene_test.h"

using namespace engine;

namespace {

/// What is wrong with the numbering of these objects, a line for each fault.
std::string faultsIn(const std::vector<Object*>& roots, int count) {
    std::string faults;
    std::map<int, std::string> owners;
    for (const Object* root : roots) {
        // The search includes inactive objects, which need an index as well.
        for (const Obj_Save* saved : root->componentsBelow<Obj_Save>(Search::All)) {
            if (!saved->saveObject) continue;
            const std::string path = saved->object().path();
            if (saved->saveIndex < 0 || saved->saveIndex >= count) {
                faults += fmt::format("{} has index {}, but objsTotal says {}\n", path, saved->saveIndex, count);
            }
            // The first object keeps the index, so each later one is reported against it. An index
            // out of range is entered too and counts below.
            auto [owner, isNew] = owners.try_emplace(saved->saveIndex, path);
            if (!isNew) faults += fmt::format("{} shares index {} with {}\n", path, saved->saveIndex, owner->second);
        }
    }
    if (std::ssize(owners) != count) faults += fmt::format("{} indexes, but objsTotal says {}\n", owners.size(), count);
    return faults;
}

}  // namespace

using SaveIndexes = SceneTest;

TEST_F(SaveIndexes, EveryBuildSceneNumbersItsObjectsOnceAndIsCountedRightly) {
    launch("");
    const List<int>& counts = Sav_Control::instance->objsTotal;
    // Must hold before the loop, which uses the scene's number as an index into the counts.
    ASSERT_EQ(counts.count(), sceneCount());
    for (int scene = 0; scene < sceneCount(); ++scene) {
        if (!findAssetFile({"scenes", ".yaml"}, sceneName(scene))) continue;
        EXPECT_EQ(faultsIn(inspectScene(scene).roots, counts[scene]), "") << sceneName(scene);
    }
}

TEST_F(SaveIndexes, ADuplicateAndAWrongCountAreFound) {
    load(R"(
- {name: Door, components: [Obj_Save: {saveIndex: 0}]}
- {name: Key, active: false, components: [Obj_Save: {saveIndex: 0}]})");
    // Both objects use index 0, so there is one distinct index where two are expected, and both
    // kinds of fault appear.
    EXPECT_EQ(faultsIn(rootObjects(), 2), "/Key shares index 0 with /Door\n1 indexes, but objsTotal says 2\n");
}
