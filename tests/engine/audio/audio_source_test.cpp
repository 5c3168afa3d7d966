/*
 * Checks playback by reading the mixed samples. Sound installs a SoundDevice that no driver runs,
 * and listen() alternates one game frame with one call of the device's feed, so output and game
 * time advance together and the results are repeatable. The clips are mostly constant levels,
 * which makes volume, length and clicks readable as plain numbers. SilentSound has the same scene
 * without that device and checks the playing state alone.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/platform/sound_device.h"
#include "support/scene_test.h"

namespace engine {
namespace {

constexpr int rate = SoundDevice::sampleRate;
constexpr int framesPerGameFrame = rate / 60;

/// One level throughout, so that any step in the output is the mixer's doing.
AudioClipRef steady(float level, float seconds, int sampleRate = rate) {
    return std::make_shared<AudioClip>(std::vector<float>(int(seconds * sampleRate), level), 1, sampleRate);
}

float peakOf(const std::vector<Vec2>& sound) {
    float peak = 0;
    for (Vec2 frame : sound) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return peak;
}

// Looks at the left ear only and counts fades as audible, which is why callers allow a tolerance.
float audibleSeconds(const std::vector<Vec2>& sound) {
    return float(std::count_if(sound.begin(), sound.end(), [](Vec2 frame) { return frame.x != 0; })) / rate;
}

float largestStep(const std::vector<Vec2>& sound) {
    float step = 0;
    for (std::size_t i = 1; i < sound.size(); ++i) step = std::max(step, std::abs(sound[i].x - sound[i - 1].x));
    return step;
}

class SilentSound : public SceneTest {
protected:
    void SetUp() override {
        load(R"(
  - {name: Ears, components: [{AudioListener: {}}]}
  - {name: Speaker, components: [{AudioSource: {}}]})");
    }

    AudioSource& source() { return get<AudioSource>("Speaker"); }
};

class Sound : public SilentSound {
protected:
    void SetUp() override {
        // The device is in place before the scene and its components are loaded.
        driver().platform().soundDevice = std::make_unique<SoundDevice>();
        SilentSound::SetUp();
    }

    /// Steps the game and gives what the device plays meanwhile.
    std::vector<Vec2> listen(int gameFrames) {
        std::vector<Vec2> sound;
        // Two floats, left and right, for each audio frame.
        std::vector<float> buffer(2 * framesPerGameFrame);
        for (int frame = 0; frame < gameFrames; ++frame) {
            // The game goes first, so that what the test has just changed is heard in the samples
            // that follow.
            frames();
            driver().platform().soundDevice->feed(buffer);
            for (std::size_t i = 0; i < buffer.size(); i += 2) sound.emplace_back(buffer[i], buffer[i + 1]);
        }
        return sound;
    }

    // Changes of level are spread over many samples, so only the last frame of two game frames
    // shows the final value.
    Vec2 settledLevel() { return listen(2).back(); }

    void loopSteadily() {
        // The clip lasts six game frames, so longer listening crosses its wrap.
        source().clip = steady(0.5f, 0.1f);
        source().loop = true;
        source().play();
    }
};

TEST_F(Sound, ComesFromWhereItsSourceIs) {
    source().spatial = 1;
    loopSteadily();
    object("Speaker").setPosition({2, 0, 0});
    const Vec2 onTheRight = settledLevel();
    EXPECT_GT(onTheRight.y, 2 * onTheRight.x);

    object("Ears").setEuler({0, 180, 0});
    // With the listener turned about, the left ear hears what the right one did.
    EXPECT_NEAR(settledLevel().x, onTheRight.y, 1e-3);

    object("Speaker").setPosition({0, 0, 4 * source().nearDistance});
    // Beyond nearDistance the level falls with distance: at four times as far, 0.5 / 4 = 0.125.
    EXPECT_NEAR(settledLevel().x, 0.5f / 4, 1e-3);
    object("Speaker").setPosition({0, 0, source().farDistance});
    EXPECT_EQ(settledLevel().x, 0);
    source().spatial = 0;
    // The speaker is still at farDistance, where it was silent; without spatial the distance has
    // no effect.
    EXPECT_FLOAT_EQ(settledLevel().x, 0.5f);
}

TEST_F(Sound, InARoomASoundRingsOnForTheRoomsTailButAnInterfaceSoundDoesNot) {
    load("- {name: Hall, components: [{AudioRoom: {tail: 1, level: 0.5}}]}");
    // The peak a tenth of a second after a short sound, and whether it is gone a little after the room's tail.
    const auto ringsOn = [&](bool inRoom) {
        source().inRoom = inRoom;
        source().playOnce(steady(0.5f, 0.05f));
        // The sound itself lasts three game frames, so after six only the room can still be heard.
        listen(6);
        const float afterATenth = peakOf(listen(6));
        listen(60);
        // By now more than a second has gone by, and a tail of 1 must have dropped below a
        // thousandth. The floor of 1e-6 serves the dry case, where a thousandth of silence would
        // be zero and nothing is less than that.
        EXPECT_LT(peakOf(listen(30)), std::max(afterATenth / 1000, 1e-6f)) << inRoom;
        return afterATenth;
    };
    EXPECT_GT(ringsOn(true), 0.02f);
    EXPECT_LT(ringsOn(true), 0.5f);
    EXPECT_LT(ringsOn(false), 1e-6f);

    object("Hall").setActive(false);
    listen(2);
    EXPECT_LT(ringsOn(true), 1e-6f);
}

TEST_F(Sound, PitchTwoHalvesTheLengthWhateverTheClipsRate) {
    for (int sampleRate : {rate, 22050, 48000}) {
        for (float pitch : {1.0f, 2.0f}) {
            source().pitch = pitch;
            source().playOnce(steady(0.5f, 0.4f, sampleRate));
            // A one-shot keeps the pitch it started with, so this late change must not stretch it.
            // At pitch 2 the 0.4 s clip lasts 0.2 s.
            source().pitch = 0.5f;
            EXPECT_NEAR(audibleSeconds(listen(30)), 0.4f / pitch, 0.001f) << sampleRate;
        }
    }
}

TEST_F(Sound, VolumesMultiplyAndOneShotsAddUp) {
    source().volume = 0.5f;
    setListenerVolume(0.5f);
    loopSteadily();
    source().playOnce(steady(0.8f, 1), 0.5f);
    // The loop gives 0.5 and the one-shot 0.8 * 0.5 = 0.4; source and listener volume then scale
    // the sum by 0.5 * 0.5, giving 0.225.
    EXPECT_NEAR(settledLevel().x, (0.5f + 0.4f) * 0.25f, 1e-4);
}

TEST_F(Sound, FallsSilentWithoutAClick) {
    // Destroying the speaker has to come last, since the other endings need the source again.
    const std::function<void()> endings[] = {
        [&] { source().stop(); },      [&] { source().pause(); },           [&] { source().mute = true; },
        [&] { setListenerVolume(0); }, [&] { source().setEnabled(false); }, [&] { object("Speaker").destroyNow(); }};
    for (const auto& end : endings) {
        // Undoes whatever the previous ending switched off.
        source().setEnabled(true);
        source().mute = false;
        setListenerVolume(1);
        loopSteadily();
        listen(2);
        EXPECT_EQ(largestStep(listen(12)), 0) << "where the loop wraps";

        end();
        const std::vector<Vec2> ending = listen(2);
        // The first sample is still at full level and none may jump by 0.005, so the fall from 0.5
        // takes more than 100 samples, yet ends within two game frames.
        EXPECT_FLOAT_EQ(ending.front().x, 0.5f);
        EXPECT_LT(largestStep(ending), 0.005f);
        EXPECT_EQ(ending.back().x, 0);
    }
}

TEST_F(Sound, APausedClipGoesOnWhereItWasAndADelayedOneWaits) {
    source().clip = steady(0.5f, 0.5f);
    source().playDelayed(0.25f);
    // The delay is 15 game frames, so 14 are silent. After 27 frames, 0.45 s, some 0.2 s of the
    // clip has been heard and 0.3 s is left for after the pause.
    EXPECT_EQ(peakOf(listen(14)), 0);
    EXPECT_NEAR(audibleSeconds(listen(13)), 0.2f, 0.02f);

    source().pause();
    listen(60);
    source().play();
    EXPECT_NEAR(audibleSeconds(listen(60)), 0.3f, 0.03f);
}

TEST_F(Sound, AutomaticFireNeverClips) {
    const AudioClipRef shot = AudioClipRef::load("weapons/shots/pistol_50");
    float peak = 0;
    for (int round = 0; round < 60; ++round) {
        // Four shots every three game frames, or 80 a second, add up to far more than one clip's
        // level.
        for (int shooter = 0; shooter < 4; ++shooter) source().playOnce(shot);
        peak = std::max(peak, peakOf(listen(3)));
    }
    EXPECT_LT(peak, 1);
    // The lower bound rules out a limiter that passes by simply making everything quiet.
    EXPECT_GT(peak, 0.8f);

    source().stop();
    loopSteadily();
    EXPECT_NEAR(listen(90).back().x, 0.5f, 0.01f) << "the limiter lets go again";
}

TEST_F(SilentSound, PlayingFollowsRealTimeWithoutADevice) {
    setTimeScale(0);
    source().clip = steady(0.5f, 1);
    source().pitch = 2;
    source().play();
    // At pitch 2 the one second clip lasts 0.5 s, even with game time stopped. It is heard for 0.4
    // s, the paused second does not count, and 0.15 s more brings it past its end.
    seconds(0.4);
    EXPECT_TRUE(source().playing());

    source().pause();
    EXPECT_FALSE(source().playing());
    seconds(1);
    source().resume();
    frames();
    EXPECT_TRUE(source().playing());
    seconds(0.15);
    EXPECT_FALSE(source().playing());
}

TEST_F(SilentSound, AnAutomaticLoopRunsWhileItsObjectIsOn) {
    load("  - {name: Bell, components: [{AudioSource: {clip: props/alarm, loop: true, autoPlay: true}}]}");
    // The count is 2 from the automatic start and the restart on reactivation; the call made while
    // the Bell was off adds nothing. Clearing loop lets the current round finish.
    play(R"(seconds 3
            expect Bell:AudioSource.playing == true
            set Bell:active false
            call Bell:AudioSource.play
            expect Bell:AudioSource.playing == false
            set Bell:active true
            expect Bell:AudioSource.playCount == 2
            set Bell:AudioSource.loop false
            seconds 1.1
            expect Bell:AudioSource.playing == false)");
}

}  // namespace
}  // namespace engine
