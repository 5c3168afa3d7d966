/*
 * Feeds key, touch and focus events through the script player and checks what the input functions
 * report frame by frame. Events queued before a "frames" line fall into the same frame.
 */
#include "support/scene_test.h"

using namespace engine;
using Input = SceneTest;

TEST_F(Input, ATapWithinOneFrameIsNotLost) {
    play("hold R\nrelease R\ntouch 3 down 10 20\ntouch 3 up 10 20\nframes 1");
    // Press and release share one frame, so all three read true at once.
    EXPECT_TRUE(input::pressed(Key::R) && input::held(Key::R) && input::released(Key::R));
    EXPECT_EQ(input::touches().at(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input::pressed(Key::Mouse0));
    frames();
    EXPECT_FALSE(input::held(Key::R));
    // The finger was lifted a frame ago, but Ended is held back so that Began is seen first.
    EXPECT_EQ(input::touches().at(0).phase, TouchPhase::Ended);
    frames();
    EXPECT_TRUE(input::touches().empty());
}

TEST_F(Input, LosingTheFocusLetsGoOfEverything) {
    play("hold W\ntouch 0 down 1 1\nframes 2\nfocus false\nframes 1");
    EXPECT_TRUE(input::released(Key::W));
    EXPECT_FALSE(input::anyHeld());
    EXPECT_EQ(input::touches().at(0).phase, TouchPhase::Canceled);
}

TEST_F(Input, ACapturedKeyReadsAsUpUntilItIsLetGo) {
    input::captureKeys(true);
    play("hold C\nhold Mouse0\nframes 1");
    EXPECT_FALSE(input::pressed(Key::C) || input::held(Key::C) || input::anyHeld() || input::buttonHeld("Fire1"));
    EXPECT_TRUE(input::heldOnDevice(Key::C) && input::anyPressedOnDevice());
    input::captureKeys(false);
    play("hold W\nframes 1");
    EXPECT_TRUE(input::pressed(Key::W));
    // C is still down from the time of capture. It stays hidden, its release included, and counts
    // again only with a new press.
    EXPECT_FALSE(input::held(Key::C));
    play("release C\nframes 1");
    EXPECT_FALSE(input::released(Key::C));
    play("hold C\nframes 1");
    EXPECT_TRUE(input::pressed(Key::C));
}

TEST_F(Input, CodesThatAreNoKeysAreNeverDown) {
    // Values outside the range of keys must be ignored, not used as an index.
    for (int code : {0, -5, 100000}) {
        driver().setKey(static_cast<Key>(code), true);
        frames();
        EXPECT_FALSE(input::held(static_cast<Key>(code)));
    }
    EXPECT_EQ(keyName(static_cast<Key>(304)), "LeftShift");
    EXPECT_EQ(keyName(static_cast<Key>(290)), "F9");
}
