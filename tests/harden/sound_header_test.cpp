// A clip's decoded size is known from its headers before anything decodes it: a small file
// that claims a tiny sample rate or hours of sound is refused by what it claims, and the
// game's own sounds pass.
#include "engine/sound_header.h"

#include <gmock/gmock.h>

#include "engine/content.h"
#include "tests/engine/scratch.h"
#include "tests/harden/sound_files.h"

namespace {

using engine::SoundUse;
using ::testing::HasSubstr;

// The file's name has no extension, so the format has to be told from the bytes.
engine::SoundHeaderReading readBytes(const std::string& bytes) {
    scratch::TempDir dir;
    scratch::writeFile(dir.path() / "clip", bytes);
    return engine::readSoundHeader(*engine::folderFiles(), dir.path() / "clip");
}

TEST(SoundHeader, StatesRateChannelsAndLengthOfEachFormat) {
    // The WAV files here carry no samples at all, so the lengths can come only from the claims.
    // PCM divides the data by the block size: 192000 bytes in blocks of 4 make 48000 frames. ADPCM
    // counts blocks: 5120 bytes in blocks of 512 are 10, times 1017 samples gives 10170. Ogg takes
    // the last page's sample position, 441000, as it stands.
    const struct {
        const char* what;
        std::string bytes;
        long long rate;
        int channels;
        long long frames;
    } cases[] = {
        {"8-bit mono WAV", harden::wavFile(22050, 1, 8, 22050, 0), 22050, 1, 22050},
        {"16-bit stereo WAV", harden::wavFile(48000, 2, 16, 48000 * 4, 0), 48000, 2, 48000},
        {"IMA ADPCM WAV", harden::wavWithFormat(0x11, 44100, 1, 512, 1017, 512 * 10), 44100, 1,
         10170},
        {"Ogg Vorbis", harden::oggVorbisFile(44100, 2, 441000), 44100, 2, 441000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto reading = readBytes(c.bytes);
        ASSERT_TRUE(reading.header) << reading.problem;
        EXPECT_EQ(reading.header->sampleRate, c.rate);
        EXPECT_EQ(reading.header->channels, c.channels);
        EXPECT_EQ(reading.header->frames, c.frames);
    }
}

TEST(SoundHeader, ClipsTooBigToHoldOrOfAnOddRateAreRefusedForWhatTheyClaim) {
    // The cases sit on both sides of each limit: 7999 and 8000 Hz, 192000 and 192001 Hz, 30 and 31
    // seconds of an effect. The same 31 seconds pass as music, so the use decides and not the file
    // alone. The ADPCM clip claims just 144 bytes, yet its 4 blocks of 65535 samples make 262140
    // frames, which at 8000 Hz last 32.8 seconds and are reported as 33.
    const struct {
        const char* what;
        std::string bytes;
        SoundUse use;
        const char* why;  // "" when the clip may be decoded
    } cases[] = {
        // 20 KB of data at 1 Hz: 20,000 seconds once the mixer resamples it.
        {"a WAV at 1 Hz", harden::wavFile(1, 1, 8, 20000, 20000), SoundUse::Effect,
         "sample rate is 1 Hz"},
        {"a WAV at 7999 Hz", harden::wavFile(7999, 1, 8, 100, 100), SoundUse::Effect,
         "outside 8000 to 192000"},
        {"a WAV at 192001 Hz", harden::wavFile(192001, 1, 8, 100, 100), SoundUse::Music,
         "outside 8000 to 192000"},
        {"a WAV at 8000 Hz", harden::wavFile(8000, 1, 8, 100, 100), SoundUse::Effect, ""},
        {"a WAV at 192000 Hz", harden::wavFile(192000, 2, 16, 100, 100), SoundUse::Effect, ""},
        {"a 30 s effect", harden::wavFile(48000, 2, 16, 30 * 192000, 0), SoundUse::Effect, ""},
        {"a 31 s effect", harden::wavFile(48000, 2, 16, 31 * 192000, 0), SoundUse::Effect,
         "an effect may take at most"},
        {"31 s of music", harden::wavFile(48000, 2, 16, 31 * 192000, 0), SoundUse::Music, ""},
        // Few bytes of compressed sound that decode to much: the header's own count rules.
        {"a long ADPCM WAV", harden::wavWithFormat(0x11, 8000, 1, 36, 65535, 36 * 4),
         SoundUse::Effect, "it lasts 33 s"},
        // Two hours of silence compress to a few hundred kilobytes.
        {"two hours of Ogg Vorbis", harden::oggVorbisFile(44100, 2, 7200ULL * 44100),
         SoundUse::Music, "music may take at most"},
        {"four minutes of Ogg Vorbis", harden::oggVorbisFile(44100, 2, 240ULL * 44100),
         SoundUse::Music, ""},
        {"an Ogg Vorbis file at 1 Hz", harden::oggVorbisFile(1, 2, 100), SoundUse::Music,
         "sample rate is 1 Hz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto reading = readBytes(c.bytes);
        // Reading and judging are separate steps: even a clip that will be refused must have a
        // readable header, and the refusal comes from soundProblem.
        ASSERT_TRUE(reading.header) << reading.problem;
        std::string problem = engine::soundProblem(*reading.header, c.use);
        // An empty reason needs the exact comparison, because every string contains the empty one
        // and HasSubstr would pass on any problem.
        if (*c.why)
            EXPECT_THAT(problem, HasSubstr(c.why));
        else
            EXPECT_EQ(problem, "");
    }
}

TEST(SoundHeader, FilesWhoseHeadersCannotBeTrustedHaveNone) {
    const std::string ogg = harden::oggVorbisFile(44100, 2, 1000);
    // The second page is 68 bytes: a header of 28 and a body of 40. If either length changes in
    // oggVorbisFile or oggPage, this number must follow, or the cases built on id would start with
    // a broken page.
    const std::string id = ogg.substr(0, ogg.size() - 68);  // the first page alone
    // Each file is wrong in one chosen way, so that the expected reason is the one met. Cutting
    // the WAV at 36 bytes ends it right before its data chunk. No channels make a block size of 0,
    // while 9 channels of 8 bits give a valid block of 9 and fail on the channel count instead.
    // The last three Ogg cases follow a good first page of stream 7 with a position falling from
    // 5000 to 10, a page of stream 8, or four stray bytes.
    const struct {
        const char* what;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"an empty file", "", "too short"},
        {"text", "just some words, not sound", "neither a WAV nor an Ogg Vorbis"},
        {"a WAV without data", harden::wavFile(8000, 1, 8, 0, 0).substr(0, 36), "no data chunk"},
        {"a WAV of an unknown format", harden::wavWithFormat(0x55, 44100, 2, 4, 0, 100),
         "format 85"},
        {"a WAV of no channels", harden::wavFile(8000, 0, 8, 100, 0), "no block size"},
        {"a WAV of 9 channels", harden::wavFile(8000, 9, 8, 900, 0), "9 channels"},
        {"an Ogg file of another codec", harden::oggPage(3, 0, "OpusHead........", 2),
         "without Vorbis"},
        {"sample positions that go back",
         id + harden::oggPage(7, 5000, "a") + harden::oggPage(7, 10, "b"), "go back"},
        {"a second stream", id + harden::oggPage(8, 10, "b"), "more than one Ogg stream"},
        {"junk between pages", id + "junk" + harden::oggPage(7, 10, "b"), "is broken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto reading = readBytes(c.bytes);
        // Both halves count: no header may be handed on, and the problem must say why.
        EXPECT_FALSE(reading.header);
        EXPECT_THAT(reading.problem, HasSubstr(c.why));
    }
}

TEST(SoundHeader, TheGamesOwnSoundsPassAsTheyArePlayed) {
    // Reads through the content's own files and sound paths instead of a temporary copy, so a
    // listed sound that is missing or renamed fails here too.
    engine::Content content(GAME_CONTENT_DIR);
    for (const char* music : {"music/title.ogg", "music/room.ogg", "music/ending.ogg"}) {
        auto reading = engine::readSoundHeader(content.files(), *content.soundPath(music));
        ASSERT_TRUE(reading.header) << music << ": " << reading.problem;
        // Catches a length read far too short, which the upper limit alone would let pass.
        EXPECT_GT(reading.header->seconds(), 10) << music;
        EXPECT_EQ(engine::soundProblem(*reading.header, SoundUse::Music), "") << music;
    }
    // Covers se00.wav to se35.wav without gaps; an effect numbered 36 or higher is checked only
    // once this bound is raised.
    for (int n = 0; n < 36; n++) {
        char name[16];
        std::snprintf(name, sizeof name, "se%02d.wav", n);
        auto reading = engine::readSoundHeader(content.files(), *content.soundPath(name));
        ASSERT_TRUE(reading.header) << name << ": " << reading.problem;
        // Effects are held to the effect limit, tighter than the one for music above.
        EXPECT_EQ(engine::soundProblem(*reading.header, SoundUse::Effect), "") << name;
    }
}

}  // namespace
