// Missing and broken picture, sound and font files: each is reported once, naming the file,
// and the game goes on without it.
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "backends/sdl/font_files.h"
#include "backends/sdl/letterbox.h"
#include "backends/sdl/mixer_audio.h"
#include "backends/sdl/picture_cache.h"
#include "backends/sdl/scene_painter.h"
#include "backends/sdl/text_cache.h"
#include "platform/widgets.h"
#include "window_support.h"

namespace window_test {
namespace {

using ::testing::HasSubstr;

class LoggingTest : public SceneTest {
  protected:
    sdl::LogSink sink() {
        return [this](const std::string& line) { logged.push_back(line); };
    }
    std::vector<std::string> logged;
};

class PictureErrorsTest : public LoggingTest {
  protected:
    void SetUp() override {
        load("window_drawing");
        painter = std::make_unique<sdl::ScenePainter>(canvas.renderer(), engine->content(), sink());
    }
    void paint() { painter->paint(*engine, sdl::Letterbox(540, 960)); }

    MemoryCanvas canvas{540, 960};
    std::unique_ptr<sdl::ScenePainter> painter;
};

TEST_F(PictureErrorsTest, BrokenOrMissingPictureIsNamedOnceAndTheRestIsDrawn) {
    const struct {
        const char* picture;
        const char* named;
    } cases[] = {{"window/broken.png", "broken.png"}, {"window/nowhere.png", "nowhere.png"}};
    for (const auto& c : cases) {
        logged.clear();
        object("Canvas/Tinted").get<platform::Image>()->picture = {c.picture};
        paint();
        paint();
        ASSERT_EQ(logged.size(), 1u) << c.picture;
        EXPECT_THAT(logged[0], HasSubstr(c.named));
        SDL_Color plain = canvas.pixel(270, 480 + 50);  // the blue rectangle at (0, -100)
        EXPECT_EQ(plain.b, 255);
    }
}

// A picture whose file ends part-way (a copy cut short) fails in the decoder, not before it.
TEST_F(LoggingTest, PictureCutShortIsNamedOnceAndDrawnAsNothing) {
    load("window_drawing");
    TempDir dir;
    writeFile(dir.path() / "settings.json", "{}");
    writePng(dir.path() / "whole.png", 300, 200, {10, 200, 30, 255});
    std::string bytes;
    {
        std::ifstream in(dir.path() / "whole.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 60u);
    writeFile(dir.path() / "pictures" / "cut.png", bytes.substr(0, bytes.size() / 2));
    std::filesystem::rename(dir.path() / "whole.png", dir.path() / "pictures" / "whole.png");
    engine::Content content(dir.path());
    MemoryCanvas canvas(64, 64);
    sdl::PictureCache pictures(canvas.renderer(), content, sink());
    EXPECT_EQ(pictures.texture("cut.png"), nullptr);
    EXPECT_EQ(pictures.texture("cut.png"), nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], HasSubstr("cut.png"));
    EXPECT_NE(pictures.texture("whole.png"), nullptr);
}

// SDL's dummy audio driver mixes without a sound card.
class SoundErrorsTest : public LoggingTest {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        load("window_controls");
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SoundErrorsTest, BrokenOrMissingSoundIsNamedAndPlaysNothing) {
    sdl::MixerAudio audio(engine->content(), sink());
    ASSERT_FALSE(audio.silent());
    audio.play(1, {"window/broken.wav"}, false, 1);
    audio.playOneShot(1, {"window/gone.wav"}, 1);
    audio.play(1, {"window/broken.wav"}, false, 1);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_THAT(logged[0], HasSubstr("broken.wav"));
    EXPECT_THAT(logged[1], HasSubstr("gone.wav"));
    EXPECT_FALSE(audio.sounding(1));
}

TEST_F(SoundErrorsTest, OneShotsOverlapAndStopLeavesThemRinging) {
    sdl::MixerAudio audio(engine->content(), sink());
    audio.play(1, {"music.wav"}, true, 0.5f);
    audio.playOneShot(1, {"se01.wav"}, 1);
    audio.playOneShot(1, {"se02.wav"}, 1);
    EXPECT_EQ(Mix_Playing(-1), 3);
    audio.stop(1);
    EXPECT_EQ(Mix_Playing(-1), 2) << "stop ends the source's clip, not its one-shots";
    EXPECT_TRUE(logged.empty());
}

// When a sound ends the mixer gives its channel to the next one, here the same clip played by
// another source: the first source no longer owns that channel and must not silence it.
TEST_F(SoundErrorsTest, ASourceLeavesAChannelAloneOnceAnotherSoundHasTakenIt) {
    sdl::MixerAudio audio(engine->content(), sink());
    audio.play(1, {"music.wav"}, false, 1);
    audio.playOneShot(3, {"music.wav"}, 1);
    Mix_HaltChannel(-1);  // both end as if played out
    audio.play(2, {"music.wav"}, true, 1);
    audio.playOneShot(4, {"music.wav"}, 1);
    ASSERT_EQ(Mix_Playing(-1), 2);
    audio.setVolume(1, 0);
    audio.setVolume(3, 0);
    for (int channel = 0; channel < 2; channel++)
        EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME) << "channel " << channel;
    EXPECT_FALSE(audio.sounding(1));
    EXPECT_FALSE(audio.sounding(3));
    audio.stop(1);
    EXPECT_TRUE(audio.sounding(2));
    EXPECT_TRUE(audio.sounding(4));
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SoundErrorsTest, SoundsStartedWhileTheAppIsAwayWaitForItsReturn) {
    sdl::MixerAudio audio(engine->content(), sink());
    // The mixer marks a paused channel with the clock's reading, which stays 0 for SDL's
    // first millisecond.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
    audio.play(1, {"music.wav"}, true, 1);
    audio.pauseAll(true);
    audio.play(2, {"music.wav"}, true, 1);
    audio.playOneShot(2, {"se01.wav"}, 1);
    ASSERT_EQ(Mix_Playing(-1), 3);
    EXPECT_EQ(Mix_Paused(-1), 3) << "nothing sounds in the background";
    audio.pauseAll(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(SoundErrorsTest, NoAudioDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    sdl::MixerAudio audio(engine->content(), sink());
    EXPECT_TRUE(audio.silent());
    audio.play(1, {"music.wav"}, true, 1);
    audio.playOneShot(1, {"se01.wav"}, 1);
    EXPECT_FALSE(audio.sounding(1));
    EXPECT_TRUE(logged.empty()) << "silence is not a content error";
}

class FontErrorsTest : public LoggingTest {
  protected:
    engine::Content contentWith(const std::string& fontSetting) {
        writeFile(dir.path() / "settings.json", R"({"font": ")" + fontSetting + R"("})");
        writeFile(dir.path() / "fonts" / "broken.ttf", "not a font at all");
        return engine::Content(dir.path());
    }
    TempDir dir;
};

TEST_F(FontErrorsTest, MissingAndBrokenFontFilesAreNamedAndLabelsDrawNothing) {
    engine::Content content = contentWith("missing.ttf, broken.ttf");
    auto files = sdl::findFontFiles(content, sink(), {});
    ASSERT_EQ(files.size(), 1u);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], HasSubstr("missing.ttf"));

    MemoryCanvas canvas(64, 64);
    sdl::TextCache texts(canvas.renderer(), files, sink());
    EXPECT_EQ(texts.text("abc", 20, 0, "center").texture, nullptr);
    EXPECT_EQ(texts.text("abc", 20, 0, "center").texture, nullptr);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_THAT(logged[1], HasSubstr("broken.ttf"));
}

// Dragging a window's edge asks for a new text size every frame, and labels leave sight and
// come back: the font file is opened once for all of it, not once per size or per return
// (the CJK file costs milliseconds and megabytes each time), and the files after it not at
// all while it has every character asked for.
TEST_F(FontErrorsTest, FontFilesAreOpenedOnceWhateverSizesAndLabelsComeAndGo) {
    auto files = sdl::findFontFiles(contentWith(""), sink(), sdl::standardFontFolders());
    if (files.empty()) GTEST_SKIP() << "no font installed (fonts-noto-cjk, fonts-dejavu-core)";
    MemoryCanvas canvas(64, 64);
    sdl::TextCache texts(canvas.renderer(), files, sink());
    for (int size = 10; size < 60; size++) {
        EXPECT_NE(texts.text("Aa", size, 0, "left").texture, nullptr) << "size " << size;
        texts.endFrame();
    }
    texts.endFrame();  // out of sight: its texture is freed
    sdl::TextCache::Drawn back = texts.text("Aa", 20, 0, "left");
    sdl::TextCache::Drawn larger = texts.text("Aa", 40, 0, "left");
    ASSERT_NE(back.texture, nullptr);
    ASSERT_NE(larger.texture, nullptr);
    EXPECT_GT(larger.height, back.height) << "each size drawn at its own size";
    EXPECT_EQ(texts.fileOpens(), 1u);
}

// The game's font holds only what its texts use; an author's new character comes from the
// system's fonts, whose file is opened then, once.
TEST_F(FontErrorsTest, ACharacterTheFirstFileLacksOpensTheNextOnce) {
    std::filesystem::path subset = GAME_CONTENT_DIR "/fonts/NotoSansCJKjp-Subset.otf";
    std::filesystem::path dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(dejaVu)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    MemoryCanvas canvas(64, 64);
    sdl::TextCache texts(canvas.renderer(), {subset, dejaVu}, sink());
    EXPECT_NE(texts.text("Aa", 20, 0, "left").texture, nullptr);
    EXPECT_EQ(texts.fileOpens(), 1u);
    const std::string polish = "\u0141\u00F3d\u017A";  // a city name the subset has no L-stroke for
    sdl::TextCache::Drawn mixed = texts.text(polish, 20, 0, "left");
    EXPECT_NE(mixed.texture, nullptr);
    EXPECT_EQ(texts.fileOpens(), 2u);
    texts.text(polish, 30, 0, "left");
    texts.text("\u0141", 20, 0, "left");
    EXPECT_EQ(texts.fileOpens(), 2u);
    EXPECT_TRUE(logged.empty());
}

TEST_F(FontErrorsTest, NoFontAnywhereSaysHowToGetOne) {
    auto files = sdl::findFontFiles(contentWith(""), sink(), {dir.path() / "no-fonts-here"});
    EXPECT_TRUE(files.empty());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], HasSubstr("fonts-noto-cjk"));
}

TEST_F(FontErrorsTest, WellKnownFontIsFoundDeepInAFontFolder) {
    writeFile(dir.path() / "system" / "some" / "deep" / "DejaVuSans.ttf", "x");
    auto files = sdl::findFontFiles(contentWith(""), sink(), {dir.path() / "system"});
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "DejaVuSans.ttf");
    EXPECT_TRUE(logged.empty());
}

}  // namespace
}  // namespace window_test
