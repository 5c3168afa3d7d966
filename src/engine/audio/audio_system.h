#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace engine {

class SoundDevice;

/// Keeps the sources' time and, where there is a device, tells its mixer once a frame what should be heard.
class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;

    void run(Stage stage) override;

    /// The source has something to play.
    void watch(AudioSource& source);
    void stopVoice(Mixer::VoiceId voice);

    float volume = 1;
    std::vector<Ref<AudioListener>> listeners;  ///< In the order of enabling.
    std::vector<Ref<AudioRoom>> rooms;          ///< Likewise.

private:
    void updateMixer();
    Vec2 gainOf(const AudioSource& source) const;

    SoundDevice* device;
    Mixer mixer;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Mixer::VoiceId> stopped;
};

}  // namespace engine
