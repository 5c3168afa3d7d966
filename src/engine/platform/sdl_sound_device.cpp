/*
 * Plays the engine's mixed sound through SDL's default output. Once opened, the device calls back
 * from SDL's audio thread, and the callback passes the buffer to the feed or fills it with
 * silence. The feed is shared between threads, so it is to be changed under lock. Failure to open
 * becomes a warning and a null device.
 */
#include <SDL.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/sound_device.h"

namespace engine {
namespace {

/// About 12 ms: a shot is heard at once, and a busy machine still keeps up.
constexpr int bufferFrames = 512;

void ignoreAlsaLine(const char*, int, const char*, int, const char*, ...) {}

/// On a Linux machine without a sound card, ALSA would bury our one line under a screenful of its own.
void quietAlsa() {
    if (std::string_view(SDL_GetPlatform()) != "Linux") return;
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    // Loaded once and kept. Looking the library up at run time lets the program start where ALSA
    // is not installed.
    static void* const library = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsaLine);
    }
}

class SdlSoundDevice final : public SoundDevice {
public:
    // When this throws, the destructor does not run, so each failure must undo what was begun.
    SdlSoundDevice() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error("{}", SDL_GetError());

        SDL_AudioSpec format{};
        format.freq = sampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = 2;
        format.samples = bufferFrames;
        format.callback = fill;
        format.userdata = this;
        // The final 0 allows no change of format: SDL converts if the hardware differs, and the
        // feed can count on stereo floats at sampleRate.
        id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (id == 0) {
            // The message is copied before shutting down, which could replace SDL's error text.
            const Error failure("{}", SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw failure;
        }
        // SDL opens devices paused.
        SDL_PauseAudioDevice(id, 0);
    }

    ~SdlSoundDevice() override {
        // Closing ends the callbacks while the feed, a member of the base class, still exists.
        SDL_CloseAudioDevice(id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // SDL holds this same lock during the callback, so nobody who has it can meet a feed in
    // mid-run.
    void lock() override { SDL_LockAudioDevice(id); }
    void unlock() override { SDL_UnlockAudioDevice(id); }

private:
    static void fill(void* device, Uint8* bytes, int size) {
        // The size is in bytes: 512 stereo frames come as 4096 bytes, or 1024 floats.
        const std::span<float> samples(reinterpret_cast<float*>(bytes), size / sizeof(float));
        if (const Feed& feed = static_cast<SdlSoundDevice*>(device)->feed) {
            feed(samples);
        } else {
            std::fill(samples.begin(), samples.end(), 0.0f);
        }
    }

    SDL_AudioDeviceID id = 0;
};

}  // namespace

std::unique_ptr<SoundDevice> openSoundDevice() {
    // Must come before the device is opened, which is when ALSA would print.
    quietAlsa();
    try {
        return std::make_unique<SdlSoundDevice>();
    } catch (const Error& error) {
        logWarning("No sound device ({}): the game runs silent.", error.what());
        return nullptr;
    }
}

}  // namespace engine
