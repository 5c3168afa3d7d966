#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/asset.h"

namespace engine {

/// A recorded sound, mono or stereo.
class AudioClip {
public:
    static constexpr AssetFormat format{"sounds", ".wav", ".ogg"};

    /// With two channels, left and right samples alternate.
    AudioClip(std::vector<float> samples, int channels, int sampleRate);

    /// Checks the whole layout of the WAV file, or the heads of an Ogg Vorbis one and of its pages, but leaves its
    /// samples on disk, so that a run without a sound device never pays for them. Throws when the file is damaged, too
    /// large, of another encoding, or claims a longer sound than it holds.
    static std::shared_ptr<AudioClip> load(const std::filesystem::path& file);

    int channels() const { return channelCount; }
    int sampleRate() const { return rate; }
    std::size_t frames() const { return frameCount; }
    float length() const { return static_cast<float>(frameCount) / rate; }  ///< Seconds at pitch 1.

    /// The first call reads the file. Should it have changed meanwhile, what is missing is silence.
    const std::vector<float>& samples() const;

private:
    struct Storage {
        std::filesystem::path file;
        std::size_t offset = 0;
        int bytesPerSample = 2;
        bool floating = false;
        bool vorbis = false;  ///< Compressed: the whole file is decoded at once.
    };

    static std::shared_ptr<AudioClip> loadVorbis(const std::filesystem::path& file);
    void decodeVorbis() const;

    int channelCount;
    int rate;
    std::size_t frameCount;
    Storage storage;
    mutable std::vector<float> decoded;
};

using AudioClipRef = AssetRef<AudioClip>;

}  // namespace engine
