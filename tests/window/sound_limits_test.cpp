// The window's mixer refuses a clip by its headers before decoding it: the game goes on
// without that sound, says so once naming the file, and plays every other sound.
#include <gmock/gmock.h>

#include <cstdlib>

#include "backends/sdl/mixer_audio.h"
#include "engine/content.h"
#include "tests/harden/content_copy.h"
#include "tests/harden/sound_files.h"

namespace {

using ::testing::HasSubstr;

class SoundLimitsTest : public ::testing::Test {
  protected:
    // SDL's dummy audio driver mixes without a sound card.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The 20 KB clip that claims 1 Hz; a real minute of 8 kHz sound (480 KB).
        copy.write("sounds/se35.wav", harden::wavFile(1, 1, 8, 20000, 20000));
        copy.write("sounds/minute.wav", harden::wavFile(8000, 1, 8, 480000, 480000));
        copy.write("sounds/music/room.ogg", harden::oggVorbisFile(44100, 2, 7200ULL * 44100));
        copy.write("sounds/se00.wav", harden::wavFile(22050, 1, 16, 4410, 4410));
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    harden::ContentCopy copy{FIXTURE_CONTENT_DIR, {"sounds"}};
    std::vector<std::string> logged;
};

TEST_F(SoundLimitsTest, AClipTooBigToHoldIsRefusedOnceAndTheOthersPlay) {
    engine::Content content(copy.dir());
    sdl::MixerAudio audio(content, [this](const std::string& line) { logged.push_back(line); });
    ASSERT_FALSE(audio.silent());
    for (int round = 0; round < 3; round++) {
        audio.playOneShot(1, {"se35.wav"}, 1);
        audio.play(2, {"music/room.ogg"}, true, 1);
    }
    EXPECT_FALSE(audio.sounding(1));
    EXPECT_FALSE(audio.sounding(2));
    EXPECT_EQ(audio.decodedBytes(), 0u) << "nothing was decoded";
    ASSERT_EQ(logged.size(), 2u) << ::testing::PrintToString(logged);
    EXPECT_THAT(logged[0], HasSubstr("se35.wav"));
    EXPECT_THAT(logged[0], HasSubstr("1 Hz"));
    EXPECT_THAT(logged[1], HasSubstr("music/room.ogg"));
    EXPECT_THAT(logged[1], HasSubstr("music may take at most"));

    audio.playOneShot(1, {"se00.wav"}, 1);
    EXPECT_TRUE(audio.sounding(1)) << "the game's other sounds still play";
    EXPECT_EQ(logged.size(), 2u);
}

// A minute is too long for an effect but fine as music, which is looped.
TEST_F(SoundLimitsTest, MusicMayLastLongerThanAnEffect) {
    engine::Content content(copy.dir());
    {
        sdl::MixerAudio audio(content, [this](const std::string& l) { logged.push_back(l); });
        ASSERT_FALSE(audio.silent());
        audio.play(1, {"minute.wav"}, true, 1);
        EXPECT_TRUE(audio.sounding(1));
        EXPECT_THAT(logged, ::testing::IsEmpty());
    }
    sdl::MixerAudio audio(content, [this](const std::string& l) { logged.push_back(l); });
    audio.playOneShot(1, {"minute.wav"}, 1);
    EXPECT_FALSE(audio.sounding(1));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], HasSubstr("minute.wav"));
    EXPECT_THAT(logged[0], HasSubstr("an effect may take at most"));
}

}  // namespace
