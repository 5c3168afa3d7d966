#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Mixer;

/// Plays sounds, in real time: pausing the game does not pause them. Nothing plays on a source that is switched off.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    bool autoPlay = false;    ///< Plays `clip` whenever the source is enabled.
    float volume = 1;         ///< 0 to 1.
    float pitch = 1;          ///< 2 is an octave up and half as long. A one-shot keeps the pitch that it began with.
    bool mute = false;        ///< Sounds run on unheard.
    float spatial = 0;        ///< 0 sounds the same everywhere; 1 comes from where the object is.
    float nearDistance = 3;   ///< Metres within which a spatial sound has its full volume.
    float farDistance = 500;  ///< Metres at which it is gone.
    bool inRoom = true;       ///< The tail of the room that the listener is in is heard on it: off for the interface.

    /// Plays `clip` from its start, in place of an earlier `play`. A paused one goes on from where it was instead.
    void play();
    void playDelayed(float seconds);
    /// On top of whatever is playing. An empty clip plays nothing.
    void playOnce(const AudioClipRef& sound, float volumeScale = 1);
    /// These three reach one-shots too.
    void stop();
    void pause();
    void resume();

    /// True while any of its sounds runs or waits out its delay; false while paused.
    bool playing() const;
    /// The clip that began last, by `play` or as a one-shot, and how many have begun.
    const AudioClipRef& lastPlayed() const { return latest; }
    int playCount() const { return begun; }

    static void describe(Type<AudioSource>& type);

private:
    friend class AudioSystem;

    /// The game's own account of a sound. It never asks the device, so runs repeat exactly.
    struct Playback {
        std::shared_ptr<const AudioClip> clip;
        bool oneShot = false;
        float volumeScale = 1;
        float pitch = 1;
        float delay = 0;
        double elapsed = 0;  ///< Seconds of the clip.
        bool paused = false;
        bool started = false;
        std::uint64_t voice = 0;  ///< The mixer's; 0 until it has one.
    };

    void onEnable() override;
    void onDisable() override;

    void begin(const AudioClipRef& sound, Playback playback);
    void dropClip();
    void advance(float seconds);
    void sendTo(Mixer& mixer, Vec2 gain);
    float speedOf(const Playback& playback) const;

    std::vector<Playback> playbacks;
    AudioClipRef latest;
    int begun = 0;
};

/// The ears. The one that was enabled last hears; with none, every sound is heard as if `spatial` were 0.
class AudioListener : public Component {
private:
    void onEnable() override;
    void onDisable() override;
};

/// The listener is in a room while one is enabled, the last one enabled if there are more: what sounds in it rolls on
/// after it, as a shot does in a hall.
class AudioRoom : public Component {
public:
    float tail = 1.5f;   ///< Seconds in which the room's echo of a sound falls by 60 dB.
    float level = 0.3f;  ///< How much of a sound the room gives back: 0 is none, 1 about as loud as the sound.

    static void describe(Type<AudioRoom>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

/// Scales everything that is heard, from 0 to 1.
float listenerVolume();
void setListenerVolume(float volume);

}  // namespace engine
