#pragma once

#include <cmath>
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

/// The tail of a room: what it gives back of a sound, rolling on after it and falling by 60 dB over `tail` seconds.
/// A bank of feedback delays whose echoes thicken through a chain of all-pass filters, with a little more delay for the
/// right ear than the left, so that the tail is heard around the listener.
class Reverb {
public:
    explicit Reverb(int sampleRate);

    /// Seconds; 0.1 or more.
    void setTail(float seconds);
    Vec2 process(float in);

private:
    struct Line {
        std::vector<float> samples;
        std::size_t cursor = 0;
        float feedback = 0;
        float damped = 0;  ///< The last echo, dulled: walls give back less of the highs.

        float read() const { return samples[cursor]; }
        void write(float value) {
            // A tail dying away would otherwise end in numbers too small for the processor to work at full speed.
            samples[cursor] = std::abs(value) < 1e-20f ? 0.0f : value;
            cursor = (cursor + 1) % samples.size();
        }
    };
    struct Ear {
        std::vector<Line> echoes;
        std::vector<Line> diffusers;
    };

    float earOut(Ear& ear, float in);

    int sampleRate;
    Line preDelay;
    Ear left, right;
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
        bool inRoom = false;  ///< The room's tail is heard on it.
    };

    /// Beyond this many, the oldest voice that does not loop makes way.
    static constexpr std::size_t voiceLimit = 64;

    explicit Mixer(int sampleRate);

    VoiceId start(std::shared_ptr<const AudioClip> clip, const Settings& settings);
    /// These do nothing to a voice that has ended.
    void change(VoiceId id, const Settings& settings);
    void stop(VoiceId id);
    /// Lets go of the voices that have ended. Apart from `mix`, so that the device's thread never frees a clip.
    void sweep();

    /// The room that the voices in it sound in: `level` 0 is none. A change glides, like every other.
    void setRoom(float tail, float level);
    /// What already rings on in the room rolls out, and nothing more goes in.
    void leaveRoom() { wantedRoomLevel = 0; }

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
    void add(Voice& voice, std::span<float> output);
    void addRoom(std::span<float> output);

    int sampleRate;
    std::vector<Voice> voices;  ///< Oldest first.
    VoiceId lastId = 0;
    Limiter limiter;
    Reverb reverb;
    std::vector<float> sent;  ///< What the voices in the room give it, frame by frame of the current `mix`.
    float roomLevel = 0, wantedRoomLevel = 0;
};

}  // namespace engine
