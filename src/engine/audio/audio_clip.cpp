/*
 * Opens WAV and Ogg Vorbis files as clips in two steps. Loading checks the headers, works out the
 * number of frames and notes where the sound lies, throwing an error that names the file when
 * something does not fit. The first call to `samples` opens the file again, decodes it all to
 * floats and keeps them. Since the frame count is fixed at loading, a file that has since become
 * shorter or vanished leaves zeros at the end, not a shorter clip.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>

#include <stb_vorbis.h>

#include "engine/core/error.h"

namespace engine {
namespace {

constexpr std::size_t largestFile = 128u << 20;
constexpr int lowestRate = 4000, highestRate = 192000;
constexpr std::size_t fileHeaderSize = 12, chunkHeaderSize = 8;

// The format codes of a WAV header. `Extensible` means that the real code stands further on in the
// chunk.
enum Encoding { WholeNumbers = 1, Floats = 3, Extensible = 0xfffe };

struct Format {
    int encoding, channels, rate, bits;

    bool playable() const {
        const bool known = encoding == WholeNumbers ? bits == 8 || bits == 16 || bits == 24 || bits == 32
                                                    : encoding == Floats && bits == 32;
        // A rate too large for an `int` arrives here as a negative number and is refused by the
        // lower limit.
        return known && (channels == 1 || channels == 2) && rate >= lowestRate && rate <= highestRate;
    }
};

/// Padded with zeros beyond the end of the file.
std::string readAt(std::ifstream& stream, std::size_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    // A read past the end leaves the stream in a failed state, in which seeking does nothing until
    // it is cleared.
    stream.clear();
    stream.seekg(offset);
    stream.read(bytes.data(), count);
    return bytes;
}

std::uint32_t littleEndian(const char* bytes, int count) {
    std::uint32_t value = 0;
    // Without the cast to unsigned, a byte from 0x80 up would be sign-extended and fill the higher
    // bits. The bytes 0x34 0x12 give 0x1234.
    for (int i = 0; i < count; ++i) value |= std::uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return value;
}

Format readFormat(std::ifstream& stream, std::size_t offset) {
    // A plain format chunk may be only 16 bytes long, so the last of these bytes can belong to the
    // next chunk. They are used only for the extensible form, whose real code is at byte 24.
    const std::string chunk = readAt(stream, offset, 26);
    auto field = [&](int at, int size) { return static_cast<int>(littleEndian(&chunk[at], size)); };
    const int encoding = field(0, 2) == Extensible ? field(24, 2) : field(0, 2);
    return {.encoding = encoding, .channels = field(2, 2), .rate = field(4, 4), .bits = field(14, 2)};
}

float decodeSample(const char* bytes, int size, bool floating) {
    std::uint32_t bits = littleEndian(bytes, size);
    if (floating) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // One NaN or infinity would spoil everything it is mixed with, so it becomes silence.
        return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0;
    }
    if (size == 1) bits ^= 0x80;  // Only 8-bit samples are unsigned.
    // Moving the sample to the top of 32 bits puts its sign bit in place, whatever its size. The
    // 16-bit 0x4000 becomes 0x40000000, which is 0.5; the 8-bit 0xC0 is first flipped to 0x40 and
    // gives 0.5 too.
    return static_cast<std::int32_t>(bits << (32 - 8 * size)) / 2147483648.0f;
}

/// The most frames that the audio packets of an Ogg Vorbis file can give, `largestPacket` each, read from the pages'
/// heads alone. The first three packets of a stream are its headers.
std::uint64_t framesHeldByVorbis(std::ifstream& stream, std::size_t fileSize, int largestPacket) {
    constexpr std::size_t pageHeaderSize = 27;
    constexpr int headerPackets = 3;
    std::uint64_t packets = 0;
    std::optional<std::uint32_t> firstStream;
    for (std::size_t offset = 0; offset + pageHeaderSize <= fileSize;) {
        const std::string header = readAt(stream, offset, pageHeaderSize);
        if (!header.starts_with("OggS")) break;
        const std::uint32_t serial = littleEndian(&header[14], 4);
        // The last byte of the page head counts the segments, and as many length bytes follow it.
        // Their sum is the size of the page's body.
        const std::string lacing = readAt(stream, offset + pageHeaderSize, static_cast<unsigned char>(header[26]));
        std::size_t body = 0;
        for (char segment : lacing) {
            body += static_cast<unsigned char>(segment);
            // A packet ends with the first segment shorter than 255 bytes.
            if (static_cast<unsigned char>(segment) < 255 && serial == firstStream.value_or(serial)) ++packets;
        }
        // Only packets of the first stream are counted. Pages of others are still stepped over by
        // their full size.
        if (!firstStream) firstStream = serial;
        offset += pageHeaderSize + lacing.size() + body;
    }
    // The comparison keeps the unsigned subtraction from wrapping. Ten packets of at most 1024
    // frames give 7 * 1024 = 7168.
    return packets > headerPackets ? (packets - headerPackets) * static_cast<std::uint64_t>(largestPacket) : 0;
}

}  // namespace

// `decoded` is declared after `frameCount`, so the size is read before the samples are moved away.
// The loaders pass no samples and set the frame count themselves.
AudioClip::AudioClip(std::vector<float> samples, int channels, int sampleRate)
    : channelCount(channels), rate(sampleRate), frameCount(samples.size() / channels), decoded(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& file) {
    auto refusal = [&](const char* problem) { return Error("{}: {}", file.string(), problem); };
    if (file.extension() == ".ogg") return loadVorbis(file);

    std::error_code failure;
    const std::size_t fileSize = std::filesystem::file_size(file, failure);
    std::ifstream stream(file, std::ios::binary);
    if (failure || !stream) throw refusal("cannot be read");
    if (fileSize > largestFile) throw refusal("too large for a sound");
    const std::string header = readAt(stream, 0, fileHeaderSize);
    if (!header.starts_with("RIFF") || !header.ends_with("WAVE")) throw refusal("not a WAV file");

    std::optional<Format> wave;
    for (std::size_t offset = fileHeaderSize; offset + chunkHeaderSize <= fileSize;) {
        const std::string chunk = readAt(stream, offset, chunkHeaderSize);
        const std::size_t size = littleEndian(&chunk[4], 4);
        offset += chunkHeaderSize;
        // The loop condition guarantees that `offset` is within the file, so this subtraction
        // cannot wrap.
        if (size > fileSize - offset) throw refusal("the WAV file is cut short");

        if (chunk.starts_with("fmt ")) {
            wave = readFormat(stream, offset);
            if (!wave->playable()) throw refusal("only plain mono or stereo WAV files can be played");
        } else if (chunk.starts_with("data") && wave) {
            auto clip = std::make_shared<AudioClip>(std::vector<float>(), wave->channels, wave->rate);
            clip->storage = {file, offset, wave->bits / 8, wave->encoding == Floats};
            // Only whole frames count. In 16-bit stereo a frame has 4 bytes, so 4002 bytes hold
            // 1000 frames and the last 2 are left out.
            clip->frameCount = size / (wave->channels * wave->bits / 8);
            if (clip->frameCount > 0) return clip;
        }
        // Chunks start at even offsets, so one of 5 bytes takes up 6. Unknown chunks, empty sound
        // data and data before the format are passed over here.
        offset += size + size % 2;
    }
    throw refusal("the WAV file holds no sound");
}

std::shared_ptr<AudioClip> AudioClip::loadVorbis(const std::filesystem::path& file) {
    auto refusal = [&](const char* problem) { return Error("{}: {}", file.string(), problem); };
    std::error_code failure;
    const std::size_t fileSize = std::filesystem::file_size(file, failure);
    if (fileSize > largestFile && !failure) throw refusal("too large for a sound");
    int problem = 0;
    stb_vorbis* stream = stb_vorbis_open_filename(file.string().c_str(), &problem, nullptr);
    if (!stream) throw refusal("not an Ogg Vorbis file");
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    const unsigned frames = stb_vorbis_stream_length_in_samples(stream);
    // Closed before the checks below, as a throw would otherwise leave the decoder open.
    stb_vorbis_close(stream);
    // Described as 32-bit floats, which is always a known encoding, so that `playable` tests just
    // the channels and the rate.
    const Format wave{
        .encoding = Floats, .channels = info.channels, .rate = static_cast<int>(info.sample_rate), .bits = 32};
    if (!wave.playable()) throw refusal("only mono or stereo sounds can be played");
    if (frames == 0) throw refusal("the Ogg Vorbis file holds no sound");
    // The length is only what its last page says, and decoding makes room for all of it at once.
    std::ifstream pages(file, std::ios::binary);
    if (frames > framesHeldByVorbis(pages, fileSize, info.max_frame_size)) {
        throw refusal("the Ogg Vorbis file claims a longer sound than it holds");
    }
    auto clip = std::make_shared<AudioClip>(std::vector<float>(), wave.channels, wave.rate);
    clip->storage = {.file = file, .vorbis = true};
    clip->frameCount = frames;
    return clip;
}

void AudioClip::decodeVorbis() const {
    stb_vorbis* stream = stb_vorbis_open_filename(storage.file.string().c_str(), nullptr, nullptr);
    if (!stream) return;
    for (std::size_t done = 0; done < decoded.size();) {
        // The decoder takes its count as an `int` of single floats but returns frames per channel,
        // hence the multiplication below. In stereo, a full request of 1048576 floats comes back
        // as 524288 frames.
        const int count = static_cast<int>(std::min<std::size_t>(decoded.size() - done, 1 << 20));
        const int frames = stb_vorbis_get_samples_float_interleaved(stream, channelCount, &decoded[done], count);
        if (frames <= 0) break;
        done += static_cast<std::size_t>(frames) * channelCount;
    }
    stb_vorbis_close(stream);
}

const std::vector<float>& AudioClip::samples() const {
    if (decoded.empty() && frameCount > 0 && storage.vorbis) {
        // `decodeVorbis` fills only what already has room. Once resized, the vector is no longer
        // empty, so a file that fails to open is not tried again.
        decoded.resize(frameCount * channelCount);
        decodeVorbis();
    } else if (decoded.empty() && frameCount > 0) {
        decoded.resize(frameCount * channelCount);
        const int size = storage.bytesPerSample;
        std::ifstream stream(storage.file, std::ios::binary);
        const std::string bytes = readAt(stream, storage.offset, decoded.size() * size);
        // Only samples that were really read are decoded. The padding must be left out, since a
        // zero byte in 8-bit sound means -1, not silence.
        const std::size_t present = stream.gcount() / size;
        for (std::size_t i = 0; i < present; ++i) decoded[i] = decodeSample(&bytes[i * size], size, storage.floating);
    }
    return decoded;
}

}  // namespace engine
