/*
 * Mixes voices into stereo output. `mix` adds up the voices, each of which may also feed a mono
 * sum to the reverb, then adds the reverb's tail and limits the result. The other calls only set
 * targets and flags, which `mix` glides towards; it marks voices as ended, and `sweep` erases
 * them. Nothing here locks, so the caller has to keep those calls from overlapping with `mix`.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float ceiling = 0.95f;
constexpr float limiterRecovery = 1.0f / 5000;  ///< Of what is missing, per frame: about a ninth of a second.
constexpr float glideTime = 0.008f;             ///< Seconds from silence to full volume.

// The room's delays, in frames at 44.1 kHz: spread unevenly, so that their echoes seldom fall together and ring.
constexpr int echoFrames[] = {1557, 1617, 1491, 1422, 1277, 1356};
constexpr int diffuserFrames[] = {556, 441, 341, 225};
constexpr int rightEarFrames = 23;
constexpr float preDelaySeconds = 0.022f;  ///< From the sound to its first reflection off the nearer walls.
constexpr float roomSize = 1.4f;           ///< Of the delays above: a hall, not a small room.
constexpr float wallDamping = 0.3f;
constexpr float diffusion = 0.5f;
constexpr float roomInput = 0.02f;  ///< Taken in by each echo: at level 1 a burst's tail peaks at a quarter of it.
constexpr std::size_t expectedFrames = 4096;  ///< The most that a device asks for at once, near enough.

// The first channel goes left and the last right, so a mono clip gives both ears the same sample.
Vec2 frameAt(const float* samples, int channels, std::size_t index) {
    return {samples[index * channels], samples[index * channels + channels - 1]};
}

}  // namespace

// Spreads a drop in gain over the 64 frames that a loud frame waits. A peak of 1.9 at gain 1 needs
// 0.95 / 1.9 = 0.5, so the gain falls by 0.5 / 64 a frame and is down when that frame comes out.
Vec2 Limiter::process(Vec2 frame) {
    const float peak = std::max(std::abs(frame.x), std::abs(frame.y));
    if (peak * std::max(gain, lowestNeeded) > ceiling) {
        lowestNeeded = std::min(lowestNeeded, ceiling / peak);
        descent = std::max(descent, (gain - lowestNeeded) / lookAhead);
        // One more than the delay, because this call already uses one up: the hold then still
        // covers the call in which the loud frame leaves.
        framesToHold = lookAhead + 1;
    }

    if (framesToHold > 0) {
        --framesToHold;
        // Stops at the needed gain and never rises during the hold.
        gain = std::max(gain - descent, std::min(gain, lowestNeeded));
    } else {
        // Recovery is slow enough for what is already waiting to stay within the room above the ceiling.
        gain += gain * (1 - gain) * limiterRecovery;
        lowestNeeded = gain;
        descent = 0;
    }

    std::swap(frame, delayed[cursor]);
    cursor = (cursor + 1) % lookAhead;
    return frame * gain;
}

Reverb::Reverb(int sampleRate) : sampleRate(sampleRate) {
    const float scale = sampleRate / 44100.0f;
    const auto line = [&](int frames) {
        Line made;
        // At least one sample, since `read` and the wrap in `write` need a line that is not empty.
        made.samples.assign(std::max(1, int(frames * scale)), 0.0f);
        return made;
    };
    preDelay = line(int(preDelaySeconds * 44100));
    for (int frames : echoFrames) {
        left.echoes.push_back(line(int(frames * roomSize)));
        right.echoes.push_back(line(int(frames * roomSize) + rightEarFrames));
    }
    for (int frames : diffuserFrames) {
        left.diffusers.push_back(line(frames));
        right.diffusers.push_back(line(frames + rightEarFrames));
    }
    // Has to come last: the feedback is worked out from the lengths of the lines.
    setTail(1.5f);
}

void Reverb::setTail(float seconds) {
    const float framesToSilence = std::max(seconds, 0.1f) * sampleRate;
    // Longer lines are passed through less often and so lose more each time, which makes all fall
    // at one rate. For 1.5 s at 44.1 kHz, a line of 2179 frames gets 10^(-3 * 2179 / 66150), about
    // 0.8.
    for (Ear* ear : {&left, &right}) {
        // Each pass through a line loses its share of the 60 dB.
        for (Line& echo : ear->echoes) echo.feedback = std::pow(10.0f, -3.0f * echo.samples.size() / framesToSilence);
    }
}

Vec2 Reverb::process(float in) {
    const float late = preDelay.read();
    preDelay.write(in);
    return {earOut(left, late), earOut(right, late)};
}

float Reverb::earOut(Ear& ear, float in) {
    float out = 0;
    for (Line& echo : ear.echoes) {
        // Reading comes before writing: both use the same slot, and `write` moves on.
        const float heard = echo.read();
        echo.damped = heard * (1 - wallDamping) + echo.damped * wallDamping;
        echo.write(in * roomInput + echo.damped * echo.feedback);
        out += heard;
    }
    // One after another, each fed by the last. A lone 1 leaves a diffuser as -1 at once, then as
    // 1, 0.5, 0.25 and so on, one line length apart.
    for (Line& diffuser : ear.diffusers) {
        const float held = diffuser.read();
        diffuser.write(out + held * diffusion);
        out = held - out;
    }
    return out;
}

Mixer::Mixer(int sampleRate) : sampleRate(sampleRate), reverb(sampleRate) {
    // Keeps `mix` from allocating on the device's thread, as long as no more frames than this are
    // asked for.
    sent.reserve(expectedFrames);
}

void Mixer::setRoom(float tail, float level) {
    reverb.setTail(tail);
    wantedRoomLevel = std::max(level, 0.0f);
}

Mixer::VoiceId Mixer::start(std::shared_ptr<const AudioClip> clip, const Settings& settings) {
    // Before the new voice is added, so that it can't be counted or chosen itself.
    makeRoom();
    Voice& voice = voices.emplace_back();
    // Counts from 1, which leaves 0 free to mean no voice.
    voice.id = ++lastId;
    // `add` reads a frame before it checks for the end, so a clip without samples must never reach
    // it.
    voice.ended = clip->samples().empty();
    voice.clip = std::move(clip);
    voice.settings = settings;
    // A loop begins in mid-wave and has to fade in; that would blunt a gunshot.
    voice.gain = settings.paused || settings.loop ? Vec2() : settings.gain;
    return voice.id;
}

void Mixer::change(VoiceId id, const Settings& settings) {
    if (Voice* voice = find(id)) voice->settings = settings;
}

void Mixer::stop(VoiceId id) {
    // Only a flag: the voice fades out in `add` and ends there.
    if (Voice* voice = find(id)) voice->stopping = true;
}

void Mixer::sweep() {
    std::erase_if(voices, [](const Voice& voice) { return voice.ended; });
}

void Mixer::mix(std::span<float> output) {
    std::fill(output.begin(), output.end(), 0.0f);
    sent.assign(output.size() / 2, 0.0f);
    for (Voice& voice : voices) {
        if (!voice.ended) add(voice, output);
    }
    addRoom(output);
    for (std::size_t i = 0; i + 1 < output.size(); i += 2) {
        const Vec2 limited = limiter.process({output[i], output[i + 1]});
        output[i] = limited.x;
        output[i + 1] = limited.y;
    }
}

Mixer::Voice* Mixer::find(VoiceId id) {
    auto found = std::find_if(voices.begin(), voices.end(), [id](const Voice& voice) { return voice.id == id; });
    return found == voices.end() ? nullptr : &*found;
}

// Voices already fading out don't count, so there can be more than the limit for a moment. If all
// that sound are loops, none makes way and the new one comes on top.
void Mixer::makeRoom() {
    auto sounding = [](const Voice& voice) { return !voice.stopping && !voice.ended; };
    if (std::size_t(std::count_if(voices.begin(), voices.end(), sounding)) < voiceLimit) return;
    auto oldest = std::find_if(voices.begin(), voices.end(),
                               [&](const Voice& voice) { return sounding(voice) && !voice.settings.loop; });
    if (oldest != voices.end()) oldest->stopping = true;
}

void Mixer::addRoom(std::span<float> output) {
    const float glide = 1 / (glideTime * sampleRate);
    for (std::size_t i = 0; i + 1 < output.size(); i += 2) {
        roomLevel += clamp(wantedRoomLevel - roomLevel, -glide, glide);
        // The level scales what goes in, not what comes out, so echoes already in the lines ring
        // on when it drops to 0.
        const Vec2 tail = reverb.process(sent[i / 2] * roomLevel);
        output[i] += tail.x;
        output[i + 1] += tail.y;
    }
}

void Mixer::add(Voice& voice, std::span<float> output) {
    const AudioClip& clip = *voice.clip;
    const float* samples = clip.samples().data();
    const std::size_t frames = clip.frames();
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves by 0.5 on a 44100 Hz mixer.
    const double stride = double(voice.settings.pitch) * clip.sampleRate() / sampleRate;
    const bool halting = voice.stopping || voice.settings.paused || stride <= 0;
    const Vec2 target = halting ? Vec2() : voice.settings.gain;
    const float glide = 1 / (glideTime * sampleRate);

    for (std::size_t i = 0; i + 1 < output.size(); i += 2) {
        // The glide's last step lands exactly on 0, so this comparison is met. A paused voice
        // stays where it is; a stopping one ends.
        if (halting && voice.gain == Vec2()) {
            voice.ended = voice.stopping;
            return;
        }
        voice.gain += glm::clamp(target - voice.gain, -glide, glide);

        const auto index = static_cast<std::size_t>(voice.position);
        // The frame to blend with after the last is the first in a loop, otherwise the last
        // itself.
        const std::size_t next = index + 1 < frames ? index + 1 : voice.settings.loop ? 0 : index;
        const Vec2 frame = glm::mix(frameAt(samples, clip.channels(), index), frameAt(samples, clip.channels(), next),
                                    static_cast<float>(voice.position - index));
        output[i] += frame.x * voice.gain.x;
        output[i + 1] += frame.y * voice.gain.y;
        if (voice.settings.inRoom) sent[i / 2] += 0.5f * (frame.x * voice.gain.x + frame.y * voice.gain.y);

        voice.position += stride;
        if (voice.position < frames) continue;
        if (!voice.settings.loop) {
            voice.ended = true;
            return;
        }
        // Keeps the fraction, so the loop's length doesn't drift, and copes with a stride longer
        // than the clip.
        voice.position = std::fmod(voice.position, frames);
    }
}

}  // namespace engine
