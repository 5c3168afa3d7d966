/*
 * Runs one game at a time for a test and checks its error log whenever that game ends. SetUp
 * starts a bare world, launch replaces it, and both ways of ending go through shutDown, where an
 * error that expectError has not taken fails the test.
 */
#include "support/scene_test.h"

#include "app/build_info.h"
#include "support/driver/script.h"

std::filesystem::path testsFolder() {
    return assetFolders().front().parent_path() / "tests";
}

void SceneTest::launch(const std::string& options) {
    shutDown();
    std::vector<std::string> words = engine::split(options, ' ');
    // Two spaces in a row leave an empty word, which would be refused below as an unknown option.
    std::erase(words, "");
    DriverOptions parsed;
    parsed.data = data.path();
    parsed.take(words);
    // What take leaves in the list is what it did not recognise.
    if (!words.empty()) throw engine::Error("unknown option '{}'", words.front());
    running = std::make_unique<Driver>(parsed);
}

void SceneTest::load(const std::string& objects) {
    driver().world().addObjects("objects:\n" + objects, "test");
}

void SceneTest::play(const std::string& script) {
    runScript(driver(), script, testsFolder() / "plays" / "(test)");
}

void SceneTest::expectError(const std::string& text) {
    EXPECT_THAT(driver().takeErrors(), testing::ElementsAre(testing::HasSubstr(text)));
}

Driver& SceneTest::driver() {
    if (!running) launch("--bare");
    return *running;
}

void SceneTest::SetUp() {
    driver();
}

void SceneTest::TearDown() {
    shutDown();
}

void SceneTest::shutDown() {
    if (!running) return;
    EXPECT_THAT(running->takeErrors(), testing::IsEmpty());
    running.reset();
}
