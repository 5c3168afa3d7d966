#pragma once

#include <functional>
#include <memory>
#include <span>

namespace engine {

/// Where mixed sound goes. A real device asks for samples from a thread of its own, so whatever the feed reads may
/// only be changed while the device is locked.
class SoundDevice {
public:
    /// Fills a buffer with left and right samples in turn, from -1 to 1.
    using Feed = std::function<void(std::span<float>)>;

    static constexpr int sampleRate = 44100;

    virtual ~SoundDevice() = default;

    virtual void lock() {}
    virtual void unlock() {}

    Feed feed;  ///< Silence while it is empty.
};

/// The machine's default output. When there is none, says so in one line and gives null.
std::unique_ptr<SoundDevice> openSoundDevice();

}  // namespace engine
