/*
 * Ties the game's sources to the mixer in two stages of a frame. The first moves the sources on by
 * real time; the second marks what has started, reads the clips, then hands stops, room and gains
 * to the mixer under one lock of the device. The device pulls the sound itself through `feed`.
 * Without a device the sources' time still runs and the mixer is left alone.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/platform/platform.h"
#include "engine/platform/sound_device.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float widestPan = 0.75f;    ///< The far ear still hears something.
constexpr float panningDistance = 1;  ///< Metres. Nearer sounds move to the middle, not flip from ear to ear.
constexpr float fadingShare = 0.2f;   ///< The last part of a source's reach, over which it fades to nothing.
constexpr float shortestReach = 0.01f;

// Falls as one over the distance, times a fade over the last fifth of the reach. With 3 m and 500
// m, a distance of 6 m gives 3 / 6 = 0.5, and 450 m gives 3 / 450 times (500 - 450) / 100 = 0.5.
float loudnessAt(float distance, const AudioSource& source) {
    const float near = std::max(source.nearDistance, shortestReach);
    const float far = std::max(source.farDistance, near);
    return near / std::max(distance, near) * clamp01((far - distance) / (far * fadingShare));
}

/// Of constant power, and 1 for both ears straight ahead.
Vec2 panned(float rightwards) {
    return {std::sqrt(1 - rightwards), std::sqrt(1 + rightwards)};
}

}  // namespace

AudioSystem::AudioSystem() : device(platform().soundDevice.get()), mixer(SoundDevice::sampleRate) {
    if (!device) return;
    const std::lock_guard lock(*device);
    device->feed = [this](std::span<float> output) { mixer.mix(output); };
}

AudioSystem::~AudioSystem() {
    if (!device) return;
    const std::lock_guard lock(*device);
    // `feed` holds a pointer to this object, so it has to go before the mixer does.
    device->feed = nullptr;
}

void AudioSystem::run(Stage stage) {
    if (stage != Stage::BeginFrame && stage != Stage::AfterLateFrame) return;
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || source->playbacks.empty(); });

    if (stage == Stage::BeginFrame) {
        for (const Ref<AudioSource>& source : sources) source->advance(realFrameTime());
        return;
    }
    for (const Ref<AudioSource>& source : sources) {
        for (AudioSource::Playback& playback : source->playbacks) {
            playback.started = playback.delay <= 0;
            // Reading a clip takes too long to do with the device locked.
            if (device) playback.clip->samples();
        }
    }
    if (device) updateMixer();
}

void AudioSystem::watch(AudioSource& source) {
    // Listed twice, a source would advance twice a frame.
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) sources.emplace_back(source);
}

void AudioSystem::stopVoice(Mixer::VoiceId voice) {
    if (voice != 0) stopped.push_back(voice);
}

void AudioSystem::updateMixer() {
    const std::lock_guard lock(*device);
    mixer.sweep();
    // Stops come before the sources' changes: a stopping voice no longer counts towards the
    // mixer's limit when a new one starts.
    for (Mixer::VoiceId voice : stopped) mixer.stop(voice);
    stopped.clear();
    const Ref<AudioRoom> room = rooms.empty() ? Ref<AudioRoom>() : rooms.back();
    if (room) {
        mixer.setRoom(room->tail, room->level);
    } else {
        mixer.leaveRoom();
    }
    for (const Ref<AudioSource>& source : sources) source->sendTo(mixer, gainOf(*source));
}

Vec2 AudioSystem::gainOf(const AudioSource& source) const {
    const float level = source.mute ? 0 : volume * clamp01(source.volume);
    if (source.spatial <= 0 || listeners.empty() || !listeners.back()) return Vec2(level);

    const Object& ears = listeners.back()->object();
    const Vec3 offset = source.object().position() - ears.position();
    const float distance = glm::length(offset);
    // Within a metre the divisor stays 1: a source 0.5 m to the right pans by 0.75 * 0.5 = 0.375,
    // one further out by the full 0.75.
    const float rightwards = widestPan * glm::dot(offset, ears.right()) / std::max(distance, panningDistance);
    return level * lerp(Vec2(1), panned(rightwards) * loudnessAt(distance, source), source.spatial);
}

}  // namespace engine
