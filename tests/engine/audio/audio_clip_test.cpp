/*
 * Builds sound files byte by byte, or has sox encode them, and checks what AudioClip::load makes
 * of them: equal samples from different encodings, and an error naming the file when the content
 * is damaged. WavFile writes its bytes to one path in a temporary folder, and each load() replaces
 * what was there. The last test goes through the real sound assets instead. Two tests need sox on
 * the command path and fail without it.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <cstdlib>

#include "app/build_info.h"
#include "engine/storage/files.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using namespace std::string_literals;

// Writes the lowest byte first, as both RIFF and Ogg store their numbers: number(16, 4) gives 10
// 00 00 00 in hexadecimal. The size may be 8 at most, as a wider shift is undefined.
std::string number(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
    return bytes;
}

/// With a chunk of odd length before the samples, as editors leave them.
std::string wav(int encoding, int channels, int bits, const std::string& data, int rate = 8000) {
    // The "note" chunk declares one byte, "x", and the zero after it is the padding that brings
    // the next chunk to an even offset. A reader that skips only the declared length would miss
    // "data". The s suffix keeps the literal from ending at that zero.
    const std::string chunks = "fmt " + number(16, 4) + number(encoding, 2) + number(channels, 2) + number(rate, 4) +
                               number(rate * channels * bits / 8, 4) + number(channels * bits / 8, 2) +
                               number(bits, 2) + "note" + number(1, 4) + "x\0data"s + number(data.size(), 4) + data;
    // The RIFF size counts what follows it, hence 4 more for "WAVE".
    return "RIFF" + number(chunks.size() + 4, 4) + "WAVE" + chunks;
}

class WavFile : public testing::Test {
protected:
    std::shared_ptr<AudioClip> load(const std::string& bytes) {
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(writeFileSafely(file, bytes));
        return AudioClip::load(file);
    }

    // Must be declared before file, whose initialiser asks it for the path.
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "take.wav";
};

TEST_F(WavFile, EveryEncodingGivesTheSameSamples) {
    // One stereo frame of 0.5 and -1 in each encoding. Eight-bit samples are unsigned around 128,
    // so (192 - 128) / 128 = 0.5; sixteen-bit ones are signed, so 0x4000 / 32768 = 0.5.
    for (const std::string& bytes : {wav(1, 2, 8, "\xc0\x00"s), wav(1, 2, 16, "\0\x40\0\x80"s),
                                     wav(1, 2, 24, "\0\0\x40\0\0\x80"s), wav(3, 2, 32, "\0\0\0\x3f\0\0\x80\xbf"s)}) {
        const auto clip = load(bytes);
        EXPECT_EQ(clip->frames(), 1u);
        EXPECT_THAT(clip->samples(), testing::ElementsAre(0.5f, -1.0f));
    }
}

TEST_F(WavFile, ADamagedOrOversizedOneIsRefusedByName) {
    const auto refusedByName = testing::ThrowsMessage<Error>(testing::HasSubstr("take.wav"));
    const std::string good = wav(1, 1, 16, "abcd");
    // In turn: nothing, no RIFF, a cut inside the format chunk, one sample byte missing, no
    // channels, no bits, an unsupported encoding, a rate of zero, and no samples.
    for (const std::string& bytes :
         {""s, "not a sound at all"s, good.substr(0, 30), good.substr(0, good.size() - 1), wav(1, 0, 16, "abcd"),
          wav(1, 1, 0, "abcd"), wav(2, 1, 16, "abcd"), wav(1, 1, 16, "abcd", 0), wav(1, 1, 16, "")}) {
        EXPECT_THAT([&] { load(bytes); }, refusedByName);
    }
    load(good);
    // The header stays valid while the file grows to 200 MiB, so the refusal is due to size. The
    // lambda calls AudioClip::load itself because the fixture's load() would write the small file
    // again.
    std::filesystem::resize_file(file, 200u << 20);
    EXPECT_THAT([&] { AudioClip::load(file); }, refusedByName);
}

// Packages carry their sounds compressed, as the packaging makes them: by sox, at the same quality.
TEST_F(WavFile, ItsOggVorbisFormSoundsTheSameAndGivesWayToIt) {
    std::string tone;
    for (int i = 0; i < 4000; ++i) {
        const auto level = static_cast<std::int16_t>(12000 * std::sin(i * 2 * 3.14159265 * 440 / 8000));
        // The right channel is the left one negated, so swapped or merged channels would show as a
        // large difference.
        tone += number(static_cast<std::uint16_t>(level), 2) + number(static_cast<std::uint16_t>(-level), 2);
    }
    const auto original = load(wav(1, 2, 16, tone));
    const std::filesystem::path packed = folder.path() / "sounds" / "take.ogg";
    std::filesystem::create_directories(packed.parent_path());
    ASSERT_EQ(std::system(fmt::format("sox '{}' -C 6 '{}'", file.string(), packed.string()).c_str()), 0);

    const auto clip = AudioClip::load(packed);
    ASSERT_EQ(clip->channels(), 2);
    ASSERT_EQ(clip->sampleRate(), 8000);
    // The loop below indexes both clips by the length of one, so the lengths have to agree first.
    ASSERT_EQ(clip->frames(), original->frames());
    double difference = 0;
    for (std::size_t i = 0; i < clip->samples().size(); ++i) {
        difference += std::pow(clip->samples()[i] - original->samples()[i], 2);
    }
    // The compression loses detail, so the root mean square of the difference is limited, not each
    // sample.
    EXPECT_LT(std::sqrt(difference / clip->samples().size()), 0.01);
    const std::filesystem::path damaged = folder.path() / "damaged.ogg";
    ASSERT_TRUE(writeFileSafely(damaged, "OggS, and then nothing"));
    EXPECT_THAT([&] { AudioClip::load(damaged); }, testing::ThrowsMessage<Error>(testing::HasSubstr("damaged.ogg")));

    setAssetRoots({folder.path()});
    // Only sounds/ is searched: take.wav lies directly in the root and is not found until it is
    // copied. Then it wins over the .ogg, and the name is still listed once.
    EXPECT_EQ(findAssetFile(AudioClip::format, "take"), packed);
    std::filesystem::copy_file(folder.path() / "take.wav", folder.path() / "sounds" / "take.wav");
    EXPECT_EQ(findAssetFile(AudioClip::format, "take"), folder.path() / "sounds" / "take.wav");
    EXPECT_THAT(assetNamesIn(AudioClip::format, ""), testing::ElementsAre("take"));
}

/// Ogg's own check of a page: over all its bytes, with the check's four bytes counted as zeros.
std::uint32_t oggCrc(std::string_view page) {
    std::uint32_t crc = 0;
    for (char byte : page) {
        crc ^= std::uint32_t(static_cast<unsigned char>(byte)) << 24;
        // Goes from the top bit down. A page of the single byte 1 starts as 0x01000000, is shifted
        // seven times to 0x80000000, and the eighth round leaves 0x04c11db7.
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

TEST_F(WavFile, AnOggVorbisFileThatClaimsALongerSoundThanItHoldsIsRefusedByName) {
    load(wav(1, 1, 16, std::string(16000, '\x10')));
    const std::filesystem::path packed = folder.path() / "long.ogg";
    ASSERT_EQ(std::system(fmt::format("sox '{}' '{}'", file.string(), packed.string()).c_str()), 0);
    // The 16000 bytes are 8000 mono frames, and the file must load correctly before it is altered.
    ASSERT_EQ(AudioClip::load(packed)->frames(), 8000u);

    std::string bytes = readFile(packed).value();
    const std::size_t lastPage = bytes.rfind("OggS");
    // Bytes 6 to 13 of a page hold its end position in frames, which on the last page gives the
    // length of the sound.
    bytes.replace(lastPage + 6, 8, number(0xFFFFFFFEu, 8));
    bytes.replace(lastPage + 22, 4, number(0, 4));
    // The check has to match the altered page, or the page would count as damaged and the length
    // would never be judged. The sum is taken after its own four bytes are zeroed, and the last
    // page reaches to the end of the file.
    bytes.replace(lastPage + 22, 4, number(oggCrc(std::string_view(bytes).substr(lastPage)), 4));
    ASSERT_TRUE(writeFileSafely(packed, bytes));
    EXPECT_THAT([&] { AudioClip::load(packed); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("long.ogg: the Ogg Vorbis file claims a longer")));
}

TEST(SoundLibrary, EveryRecipeIsAudibleAndUnclipped) {
    int clips = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetFolders().back() / "sounds")) {
        if (entry.path().extension() != ".wav") continue;
        const auto clip = AudioClip::load(entry.path());
        const auto [lowest, highest] = std::minmax_element(clip->samples().begin(), clip->samples().end());
        EXPECT_GT(std::max(-*lowest, *highest), 0.01f) << entry.path();
        EXPECT_LT(std::max(-*lowest, *highest), 0.99f) << entry.path();
        ++clips;
    }
    // Without this an empty folder would pass.
    EXPECT_GT(clips, 0);
}

}  // namespace
}  // namespace engine
