/*
 * Opens real SDL audio outputs, choosing the driver through the environment, to check that a
 * device asks for samples and that a failed opening is logged once.
 */
#include "engine/platform/sound_device.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "support/scene_test.h"

namespace engine {
namespace {

class SoundOutput : public SceneTest {
protected:
    static std::unique_ptr<SoundDevice> openWith(const char* soundDriver) {
        setenv("SDL_AUDIODRIVER", soundDriver, true);
        std::unique_ptr<SoundDevice> device = openSoundDevice();
        // SDL reads the variable while opening, so it is removed straight after and later tests do
        // not inherit it.
        unsetenv("SDL_AUDIODRIVER");
        return device;
    }
};

TEST_F(SoundOutput, ADeviceAsksItsFeedForSamples) {
    // Written on SDL's audio thread and read here, hence atomic. Declared before the device, so it
    // outlives the feed that refers to it.
    std::atomic<bool> asked = false;
    const std::unique_ptr<SoundDevice> device = openWith("dummy");
    ASSERT_TRUE(device);
    {
        const std::lock_guard lock(*device);
        device->feed = [&](std::span<float> samples) { asked = !samples.empty(); };
    }
    for (int wait = 0; wait < 1000 && !asked; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(asked);
}

TEST_F(SoundOutput, WithoutADeviceOneLineSaysSo) {
    EXPECT_FALSE(openWith("absent"));
    EXPECT_THAT(driver().log(), testing::ElementsAre(testing::HasSubstr("No sound device")));
}

}  // namespace
}  // namespace engine
