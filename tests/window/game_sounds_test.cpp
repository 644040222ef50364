// The game's own sound files play in the window build: the Ogg Vorbis music and every effect
// decode through the mixer, and the scenes name files that are there.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "backends/sdl/mixer_audio.h"
#include "engine/content.h"

namespace {

class GameSoundsTest : public ::testing::Test {
  protected:
    // SDL's dummy audio driver mixes without a sound card.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    std::vector<std::string> logged;
    engine::Content content{GAME_CONTENT_DIR};
};

std::vector<std::string> gameSounds() {
    std::vector<std::string> names = {"music/title.ogg", "music/room.ogg", "music/ending.ogg"};
    for (int n = 0; n < 36; n++) {
        char name[16];
        std::snprintf(name, sizeof name, "se%02d.wav", n);
        names.push_back(name);
    }
    return names;
}

TEST_F(GameSoundsTest, MusicAndEffectsDecodeAndPlay) {
    sdl::MixerAudio audio(content, [this](const std::string& line) { logged.push_back(line); });
    ASSERT_FALSE(audio.silent());
    for (const std::string& name : gameSounds()) {
        audio.play(1, {name}, true, 1);
        EXPECT_TRUE(audio.sounding(1)) << name;
        audio.stop(1);
    }
    EXPECT_THAT(logged, ::testing::IsEmpty());
}

// Music takes megabytes decoded: a scene's music goes once nothing plays it and another clip
// is needed, but a source that switches its music off and on keeps the one it has.
TEST_F(GameSoundsTest, MusicStaysDecodedOnlyWhilePlayed) {
    sdl::MixerAudio audio(content, [this](const std::string& line) { logged.push_back(line); });
    ASSERT_FALSE(audio.silent());
    audio.play(1, {"music/title.ogg"}, true, 1);
    const size_t title = audio.decodedBytes();
    audio.stop(1);
    audio.play(1, {"music/title.ogg"}, true, 1);
    EXPECT_EQ(audio.decodedBytes(), title);
    audio.play(2, {"music/room.ogg"}, true, 1);
    const size_t both = audio.decodedBytes();
    EXPECT_GT(both, title) << "the title's music still plays, so both are kept";
    audio.stop(1);
    audio.playOneShot(3, {"se01.wav"}, 1);
    const size_t room = both - title;
    EXPECT_GT(audio.decodedBytes(), room);
    EXPECT_LT(audio.decodedBytes(), room + title / 4) << "the stopped title music is let go";
    audio.stop(2);
    audio.playOneShot(3, {"se02.wav"}, 1);
    EXPECT_LT(audio.decodedBytes(), title / 4) << "only the short effects stay";
    EXPECT_THAT(logged, ::testing::IsEmpty());
}

}  // namespace
