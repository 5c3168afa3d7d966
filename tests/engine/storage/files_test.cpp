/*
 * Checks that a file write either completes or leaves the old content, and that preferences
 * survive a restart and damage to their file. The hooks failWritesAt() and interruptNextWriteAt()
 * act at a chosen step inside writeFileSafely(), which lets the tests reach the states between its
 * start and its final rename.
 */
#include "engine/storage/files.h"

#include "engine/storage/preferences.h"
#include "support/scene_test.h"

using namespace engine;
using Storage = SceneTest;

TEST_F(Storage, AWriteThatFailsAtAnyStepLeavesTheOldFile) {
    auto file = dataFolder() / "new folder" / "slot";
    ASSERT_TRUE(writeFileSafely(file, "old"));
    for (WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        failWritesAt(step);
        WriteResult result = writeFileSafely(file, "new");
        failWritesAt({});
        EXPECT_THAT(result.problem, testing::HasSubstr("slot could not be written"));
        EXPECT_EQ(readFile(file), "old");
        // A single entry in the folder means that the failed write left no stray file beside slot.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }
    EXPECT_FALSE(writeFileSafely(file / "below a file", "new"));
}

TEST_F(Storage, TwoWritersOfOneFileAtOnceEachPutAWholeFileInItsPlace) {
    auto file = dataFolder() / "saves" / "slot";
    for (WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        // Starts out as a failure, so the check below fails if the interruption never runs.
        WriteResult other{"not run"};
        interruptNextWriteAt(step, [&] { other = writeFileSafely(file, "the other's"); });
        // The other write runs whole inside this one, so this one finishes last and its text
        // stays.
        WriteResult mine = writeFileSafely(file, "mine");
        EXPECT_TRUE(other) << other.problem;
        EXPECT_TRUE(mine) << mine.problem;
        EXPECT_EQ(readFile(file), "mine");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }
}

TEST_F(Storage, PreferencesOutliveTheRun) {
    preferences().setInt("a\tkey", -7);
    preferences().setFloat("volume", 0.3f);
    preferences().setText("slot", "two\nlines \\n");
    launch("--bare");
    EXPECT_EQ(preferences().getInt("a\tkey"), -7);
    EXPECT_EQ(preferences().getFloat("volume"), 0.3f);
    EXPECT_EQ(preferences().getText("slot"), "two\nlines \\n");
    // The key holds a float, so asking for an int gives the fallback.
    EXPECT_EQ(preferences().getInt("volume", 4), 4);
}

TEST_F(Storage, ADamagedPreferenceFileLosesOnlyItsDamagedLines) {
    auto file = dataFolder() / "damaged";
    // Here a is too large for an int, b is not a finite number and d has no value, so c alone is
    // kept.
    ASSERT_TRUE(writeFileSafely(file, "\xFF\xFE\nint\ta\t99999999999\nfloat\tb\tnan\nint\tc\t3\nint\td"));
    Preferences stored(file);
    EXPECT_FALSE(stored.has("a") || stored.has("b") || stored.has("d"));
    EXPECT_EQ(stored.getInt("c"), 3);
}
