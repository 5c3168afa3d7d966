/*
 * Plays the kit's sample scene from its menu and checks travel between levels, saving, loading and
 * the prepared data asset. Each test begins with a fresh launch at the menu; most then press New
 * Game, act through buttons and keys, and read the level name, the message text or the save file.
 * Saves and loads take several frames, so results are read only after the script has waited. Some
 * tests also change the static save and scene controls directly to set up a failure.
 */
#include "engine/physics/rigid_body.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"
#include "kit/levels.h"
#include "kit/save_game_control.h"
#include "kit/save_obj.h"
#include "kit/scene_control.h"
#include "support/scene_test.h"

using namespace engine;
using namespace KVAssets;

namespace {

class Kit : public SceneTest {
protected:
    void SetUp() override { openMenu(); }

    void openMenu() {
        launch("--scene kit");
        play("include parts/kit_menu.play");
    }
    // The settling script runs after each click, so the caller can read the level or press again
    // at once.
    void press(const std::string& button) { play("click \"" + button + "\"\ninclude parts/kit_settle.play"); }
    static std::string level() { return LevelNavigation::current->object().name; }
    std::string message() { return readPath("Message:Text.text").text(); }
    std::filesystem::path quickFile() const { return dataFolder() / "TenringKitSaveQuick.sav"; }
};

}  // namespace

TEST_F(Kit, TheCompassLeadsInAllEightDirectionsAndOnlyWhereThereIsALevel) {
    play("expect Buttons/Continue:active == false");
    press("New Game");
    // Each row holds the button to press, the level it must reach and the button that leads back.
    // "Up" goes from Fountain to Obelisk, where "Up" must be disabled because nothing lies beyond,
    // and "Down" returns to Fountain.
    const std::array<const char*, 3> trips[] = {
        {"Up", "Obelisk", "Down"},
        {"Down", "Gate", "Up"},
        {"Left", "Well", "Right"},
        {"Right", "Bouncing Ball", "Left"},
        {"Top Left", "Stone Circle", "Bottom Right"},
        {"Top Right", "Beacon", "Bottom Left"},
        {"Bottom Left", "Bench", "Top Right"},
        {"Bottom Right", "Crates", "Top Left"},
    };
    for (const auto& [there, name, back] : trips) {
        press(there);
        EXPECT_EQ(level(), name);
        play(fmt::format("expect \"{}:Button.interactable\" == false", there));
        // Exactly one of the two may be active, whichever it is.
        EXPECT_NE(object("Day").active(), object("Dusk").active());
        press(back);
        EXPECT_EQ(level(), "Fountain");
    }
}

TEST_F(Kit, ASceneIsAsItWasLeftUntilTheGameIsRestarted) {
    press("New Game");
    press("Top Right");
    press("Light");
    press("Down");
    press("Down");
    press("Drop");
    // The dropped crates need time to come to rest, or the position noted next would still be
    // changing when the scene is left.
    seconds(5);
    const Vec3 crate = object("High").position();

    press("Travel");
    EXPECT_EQ(level(), "Quarry Floor");
    press("Travel");
    EXPECT_TRUE(object("Fire").active());
    EXPECT_LT(glm::distance(object("High").position(), crate), 0.01f);

    // Leaving the running game this way drops what the scenes remembered, so the fire lit earlier
    // must be out after New Game.
    play("key F7\nseconds 4");
    press("New Game");
    EXPECT_FALSE(object("Fire").active());
}

TEST_F(Kit, ContinueInANewRunBringsBackTheLevelAndMovingBodies) {
    press("New Game");
    press("Right");
    // Saving in mid-flight makes the velocity matter: a load that restored only the position would
    // let the ball fall from rest.
    play("until Ball:RigidBody.velocity.y > 5\nkey F5\nframes 6");
    EXPECT_EQ(message(), "Game Saved!");
    const RigidbodyData saved = *decodeSave(*readFile(quickFile())).scene[1].obj[0]->rigidbodies->front();

    openMenu();
    play("click Continue\nuntil Ball:activeInHierarchy == true");
    // The ball was faster than 5 when the key went down, but gravity slows it until the save reads
    // it, hence the lower bound of 4.
    EXPECT_GT(saved.velocity[1], 4);
    // Compared in the very frame in which the ball becomes active, before physics has had time to
    // move it far from the saved values.
    EXPECT_FLOAT_EQ(get<RigidBody>("Ball").velocity.y, saved.velocity[1]);
    EXPECT_NEAR(object("Ball").position().y, saved.position[1], 0.001f);
    play("frames 3\nexpect Ball:RigidBody.velocity.y > 3\ninclude parts/kit_settle.play");
    EXPECT_EQ(level(), "Bouncing Ball");
    EXPECT_EQ(message(), "Game Loaded!");
}

TEST_F(Kit, ABadFileOrARefusingLoaderChangesNothing) {
    press("New Game");
    play("key F5\nframes 6");
    const std::string good = *readFile(quickFile());
    SaveData otherBuild = decodeSave(good);
    otherBuild.scene.pop_back();
    // The good file was written before this number was set, so the 42 would be lost if a load put
    // the file's data in place.
    SaveGameControl::Data()->intExample = 42;

    const std::string foreign = nrbf::write(SaveCustomData(), {"Other"});
    // The cases are an empty file, one cut off after 900 bytes, a record of a different type, a
    // save with one scene too few, and lastly the good file.
    for (const std::string& bytes : {std::string(), good.substr(0, 900), foreign, encodeSave(otherBuild), good}) {
        ASSERT_TRUE(writeFileSafely(quickFile(), bytes));
        // The loader is switched off for the good file alone, so that case fails because of the
        // loader and not because of the bytes.
        SceneControl::current->isActive = bytes != good;
        play("seconds 3\nkey F9\nframes 5");
        EXPECT_EQ(message(), "The game could not be loaded!");
        EXPECT_FALSE(SaveGameControl::isLoading || SceneControl::current->isLoading);
        EXPECT_EQ(SaveGameControl::Data()->intExample, 42);
    }
}

TEST_F(Kit, ASaveThatFailsSaysSoAndKeepsTheOldFile) {
    press("New Game");
    play("key F5\nframes 6");
    const auto before = readFile(quickFile());
    // Changes the data after the first save, so that a second save that got through would alter
    // the file and show in the comparison.
    SaveGameControl::Data()->intExample = 42;

    failWritesAt(WriteStep::Flush);
    play("key F5\nframes 6");
    // The fault is lifted before the next attempt, which must then fail because of its name alone.
    failWritesAt({});
    EXPECT_EQ(message(), "The game could not be saved!");
    EXPECT_EQ(readFile(quickFile()), before);

    play("seconds 3\ncall KVAssets.SaveGameControl.SaveGame /../escape\nframes 6");
    EXPECT_EQ(message(), "The game could not be saved!");
    // A refused save must also clear the busy flag, not just show the message.
    EXPECT_FALSE(SaveGameControl::isSaving);
}

TEST_F(Kit, ALoadAskedForWhileTimeStandsStillFinishes) {
    press("New Game");
    play("key F5\nframes 6");
    // Both ways of loading are tried with time stopped, and each must finish and set the time
    // scale back to 1. Load comes second and returns to Fountain, where the save was made.
    for (const char* button : {"Travel", "Load"}) {
        setTimeScale(0);
        press(button);
        EXPECT_EQ(timeScale(), 1);
    }
    EXPECT_EQ(level(), "Fountain");
}

TEST_F(Kit, TheDataAssetHasExactlyOneEntryForEachSavedObject) {
    // Taken before the loop opens other scenes, after which the current control may be another
    // object.
    const SaveGameSystem prepared = *SaveGameControl::current->saveGameData;
    const SaveData& data = prepared.currentSaveData;
    auto indexesOf = [](const ObjectTable& table) {
        std::multiset<int> indexes;
        // An entry counts under its position only if it carries that same index, and as -1
        // otherwise. Three entries with indexes 0, 2, 2 give {-1, 0, 2}, which cannot equal the
        // objects' {0, 1, 2}. A multiset also keeps duplicates visible.
        for (int i = 0; i < table.count(); ++i) indexes.insert(table[i]->index == i ? i : -1);
        return indexes;
    };

    std::multiset<int> shared;
    ASSERT_EQ(data.scene.count(), sceneCount());
    for (int scene = 0; scene < sceneCount(); ++scene) {
        driver().world().openScene(scene);
        std::multiset<int> own;
        for (const SaveObj* saved : findAll<SaveObj>(Search::All)) {
            EXPECT_EQ(saved->index, saved->data.index) << saved->object().path();
            (saved->newTypeOnly ? shared : own).insert(saved->index);
        }
        EXPECT_EQ(own, indexesOf(data.scene[scene].obj)) << sceneName(scene);
        EXPECT_EQ(data.sceneSavedObjs[scene], data.scene[scene].obj.count());
        EXPECT_EQ(prepared.scenePaths[scene], sceneName(scene));
    }
    // Shared entries are gathered across the scenes, so they can be compared only after the last
    // one.
    EXPECT_EQ(shared, indexesOf(data.saveObjData));
}
