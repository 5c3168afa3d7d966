/*
 * Keeps a list of playbacks for each source: at most one of its own clip, beside any number of
 * one-shot sounds. Starting, pausing and resuming only change this list; `advance` moves its
 * clocks and drops what is over, and `sendTo` passes the current settings to the mixer, which
 * gives each playback a voice. Listeners and rooms do no more than enter themselves in the audio
 * system's lists while they are enabled.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/scene/describe/type.h"

namespace engine {
namespace {

constexpr float highestPitch = 8;

AudioSystem& audio() {
    return world().system<AudioSystem>();
}

}  // namespace

void AudioSource::describe(Type<AudioSource>& type) {
    using S = AudioSource;
    type.members<&S::clip, &S::loop, &S::autoPlay, &S::volume, &S::pitch, &S::mute, &S::spatial, &S::nearDistance,
                 &S::farDistance, &S::inRoom, &S::play, &S::playDelayed, &S::stop, &S::pause, &S::resume>();
    type.member<&S::playOnce>("playOnce", {1.0});
    type.property<&S::playing>().property<&S::lastPlayed>().property<&S::playCount>();
}

void AudioSource::play() {
    // A paused playback of the present clip is continued. If `clip` has been changed meanwhile, or
    // nothing is paused, the sound starts from the beginning.
    const bool clipIsPaused = std::any_of(playbacks.begin(), playbacks.end(), [this](const Playback& playback) {
        return playback.paused && !playback.oneShot && playback.clip == clip.shared();
    });
    if (!clipIsPaused) playDelayed(0);
    // This also wakes one-shot sounds that were paused along with the clip.
    resume();
}

void AudioSource::playDelayed(float seconds) {
    // Dropping the old playback first keeps the clip to a single one, which `dropClip` relies on
    // when it stops at the first it finds.
    dropClip();
    begin(clip, {.delay = seconds});
}

void AudioSource::playOnce(const AudioClipRef& sound, float volumeScale) {
    // The pitch is copied, so later changes to the source leave this sound alone. A negative or
    // NaN scale becomes 0.
    begin(sound, {.oneShot = true, .volumeScale = std::max(0.0f, volumeScale), .pitch = pitch});
}

void AudioSource::stop() {
    for (const Playback& playback : playbacks) audio().stopVoice(playback.voice);
    playbacks.clear();
}

void AudioSource::pause() {
    for (Playback& playback : playbacks) playback.paused = true;
}

void AudioSource::resume() {
    for (Playback& playback : playbacks) playback.paused = false;
}

bool AudioSource::playing() const {
    // A sound still waiting out its delay counts as playing.
    return std::any_of(playbacks.begin(), playbacks.end(), [](const Playback& playback) { return !playback.paused; });
}

void AudioSource::onEnable() {
    if (autoPlay) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::begin(const AudioClipRef& sound, Playback playback) {
    // Not `activeAndEnabled`: a component listed before this one may play a sound as it wakes.
    if (!sound || !enabled() || !object().activeInHierarchy()) return;
    playback.clip = sound.shared();
    playbacks.push_back(std::move(playback));
    latest = sound;
    ++begun;
    audio().watch(*this);
}

void AudioSource::dropClip() {
    auto found = std::find_if(playbacks.begin(), playbacks.end(), [](const Playback& each) { return !each.oneShot; });
    if (found == playbacks.end()) return;
    audio().stopVoice(found->voice);
    playbacks.erase(found);
}

void AudioSource::advance(float seconds) {
    for (Playback& playback : playbacks) {
        if (playback.paused) continue;
        if (playback.started) {
            // Counts seconds of the clip, not of the game: at pitch 2, a step of 0.1 adds 0.2. The
            // delay below runs in plain seconds.
            playback.elapsed += seconds * speedOf(playback);
        } else {
            playback.delay -= seconds;
        }
        // Wrapping keeps a looping clip from ever being over: with a length of 2, 2.3 becomes 0.3.
        // If `loop` is switched off, the present pass plays to its end.
        if (loop && !playback.oneShot) playback.elapsed = std::fmod(playback.elapsed, playback.clip->length());
    }
    // The device's clock is not ours, so a voice is left to finish by itself; but it must not go on looping.
    std::erase_if(playbacks, [](const Playback& playback) {
        const bool over = playback.elapsed >= playback.clip->length();
        if (over && !playback.oneShot) audio().stopVoice(playback.voice);
        return over;
    });
}

void AudioSource::sendTo(Mixer& mixer, Vec2 gain) {
    for (Playback& playback : playbacks) {
        if (!playback.started) continue;
        const Vec2 scaled = gain * playback.volumeScale;
        // A gain that is not finite is sent as silence.
        const Mixer::Settings settings{.gain = isFinite(Vec3(scaled, 0)) ? scaled : Vec2(),
                                       .pitch = speedOf(playback),
                                       .loop = loop && !playback.oneShot,
                                       .paused = playback.paused,
                                       .inRoom = inRoom};
        // Voice 0 stands for none yet. Later calls send all settings again, which is how pausing
        // or a new pitch reaches a running voice.
        if (playback.voice == 0) {
            playback.voice = mixer.start(playback.clip, settings);
        } else {
            mixer.change(playback.voice, settings);
        }
    }
}

float AudioSource::speedOf(const Playback& playback) const {
    const float wanted = playback.oneShot ? playback.pitch : pitch;
    // Zero, negative and NaN pitches all give 0, so the sound stands still and does not end.
    return wanted > 0 ? std::min(wanted, highestPitch) : 0;
}

void AudioListener::onEnable() {
    audio().listeners.emplace_back(this);
}

void AudioListener::onDisable() {
    // Entries whose listener no longer exists are cleared out on the same pass.
    std::erase_if(audio().listeners, [this](const Ref<AudioListener>& each) { return !each || each == this; });
}

void AudioRoom::describe(Type<AudioRoom>& type) {
    type.members<&AudioRoom::tail, &AudioRoom::level>();
}

void AudioRoom::onEnable() {
    audio().rooms.emplace_back(this);
}

void AudioRoom::onDisable() {
    std::erase_if(audio().rooms, [this](const Ref<AudioRoom>& each) { return !each || each == this; });
}

float listenerVolume() {
    return audio().volume;
}

void setListenerVolume(float volume) {
    audio().volume = clamp01(volume);
}

}  // namespace engine
