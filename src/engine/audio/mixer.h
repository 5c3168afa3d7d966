#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/maths.h"

namespace engine {

/// Turns loud passages down before they would clip. It looks a little ahead, and delays the sound by as much.
class Limiter {
public:
    Vec2 process(Vec2 frame);

private:
    static constexpr int lookAhead = 64;  ///< Frames.

    Vec2 delayed[lookAhead];
    int cursor = 0;
    float gain = 1;
    float lowestNeeded = 1;  ///< The gain that the loudest frame now waiting can bear.
    float descent = 0;       ///< Per frame, to be down in time.
    int framesToHold = 0;
};

/// Adds up the clips that are playing. Every change of loudness glides, so that none is heard as a click.
class Mixer {
public:
    using VoiceId = std::uint64_t;

    struct Settings {
        Vec2 gain{1};  ///< Left and right.
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    /// Beyond this many, the oldest voice that does not loop makes way.
    static constexpr std::size_t voiceLimit = 64;

    explicit Mixer(int sampleRate) : sampleRate(sampleRate) {}

    VoiceId start(std::shared_ptr<const AudioClip> clip, const Settings& settings);
    /// These do nothing to a voice that has ended.
    void change(VoiceId id, const Settings& settings);
    void stop(VoiceId id);
    /// Lets go of the voices that have ended. Apart from `mix`, so that the device's thread never frees a clip.
    void sweep();

    /// Writes left and right samples in turn.
    void mix(std::span<float> output);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        Settings settings;
        Vec2 gain;            ///< On its way to the one in the settings.
        double position = 0;  ///< In the clip's frames.
        bool stopping = false;
        bool ended = false;
    };

    Voice* find(VoiceId id);
    void makeRoom();
    void add(Voice& voice, std::span<float> output) const;

    int sampleRate;
    std::vector<Voice> voices;  ///< Oldest first.
    VoiceId lastId = 0;
    Limiter limiter;
};

}  // namespace engine
