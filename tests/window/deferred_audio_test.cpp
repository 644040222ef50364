// Sound asked for before the device opens: kept as it would stand, handed over in order when
// the device opens, passed straight through after. The device here only writes down what it
// is asked; nothing of SDL runs.
#include "backends/sdl/deferred_audio.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the real device and turns each call into one line of text, so a test can compare
// both the calls and their order. It keeps a reference to the caller's lines, which must outlive
// it.
class WritingDevice : public sdl::AudioOutput {
  public:
    explicit WritingDevice(std::vector<std::string>& lines) : lines_(lines) {}
    void play(int source, const platform::Clip& clip, bool loop, float volume) override {
        write("play " + std::to_string(source) + " " + clip.name + (loop ? " loop " : " once ") +
              number(volume));
        playing_ = source;
    }
    void stop(int source) override { write("stop " + std::to_string(source)); }
    void setVolume(int source, float volume) override {
        write("volume " + std::to_string(source) + " " + number(volume));
    }
    void playOneShot(int source, const platform::Clip& clip, float volume) override {
        write("shot " + std::to_string(source) + " " + clip.name + " " + number(volume));
    }
    void pauseAll(bool paused) override { write(paused ? "pause" : "resume"); }
    // Only play() sets this, and stop() doesn't clear it: the answer is the source last played,
    // and one-shots don't count.
    bool sounding(int source) const override { return source == playing_; }

  private:
    void write(const std::string& line) { lines_.push_back(line); }
    // Whole percent with the fraction cut off: 0.25 gives "25%".
    static std::string number(float v) { return std::to_string(static_cast<int>(v * 100)) + "%"; }
    std::vector<std::string>& lines_;
    int playing_ = -1;
};

class DeferredAudioTest : public ::testing::Test {
  protected:
    // Declared before audio so that it is destroyed after it: the device made by the lambda writes
    // into this vector.
    std::vector<std::string> heard;
    int devicesMade = 0;
    // The factory is only stored here. It runs when the device is opened, and devicesMade counts
    // how often.
    sdl::DeferredAudio audio{[this] {
        devicesMade++;
        return std::make_unique<WritingDevice>(heard);
    }};
};

TEST_F(DeferredAudioTest, WhatWasAskedBeforeOpeningReachesTheDeviceInOrderWhenItOpens) {
    audio.play(1, {"music.ogg"}, true, 0.5f);
    audio.playOneShot(2, {"se01.wav"}, 1);
    audio.play(3, {"door.wav"}, false, 1);
    audio.playOneShot(1, {"se02.wav"}, 0.25f);
    EXPECT_EQ(devicesMade, 0) << "nothing is opened before it is asked";
    EXPECT_THAT(heard, IsEmpty());
    audio.open();
    EXPECT_TRUE(audio.opened());
    // Clips and one-shots come out mixed, just as they were asked for, not grouped by kind or by
    // source.
    EXPECT_THAT(heard, ElementsAre("play 1 music.ogg loop 50%", "shot 2 se01.wav 100%",
                                   "play 3 door.wav once 100%", "shot 1 se02.wav 25%"));
}

TEST_F(DeferredAudioTest, EachSourceKeepsOnlyWhatWouldStillSound) {
    audio.play(1, {"title.ogg"}, true, 1);
    audio.play(2, {"room.ogg"}, true, 1);
    audio.stop(2);                            // a stop before opening: nothing of it plays
    audio.play(1, {"room.ogg"}, true, 0.8f);  // the latest clip replaces the first
    audio.setVolume(1, 0.3f);                 // and the latest volume wins
    audio.stop(4);                            // a source that never played
    audio.open();
    // The last volume is part of the play call itself, so there is no separate volume line, and no
    // stop line for sources 2 and 4.
    EXPECT_THAT(heard, ElementsAre("play 1 room.ogg loop 30%"));
}

TEST_F(DeferredAudioTest, AStopLeavesTheSourcesOneShotsAndAVolumeChangeReachesThem) {
    audio.play(1, {"music.ogg"}, true, 1);
    audio.playOneShot(1, {"se01.wav"}, 1);
    audio.setVolume(1, 0.5f);
    // Drops the kept music but not the one-shot of the same source, which goes on to the device at
    // the volume set above.
    audio.stop(1);
    audio.open();
    EXPECT_THAT(heard, ElementsAre("shot 1 se01.wav 50%"));
}

TEST_F(DeferredAudioTest, OnlyTheLatestOneShotsAreKept) {
    // Three more than are kept, so shots 0, 1 and 2 are dropped and shot 3 becomes the oldest.
    const int asked = static_cast<int>(sdl::DeferredAudio::kKeptOneShots) + 3;
    for (int n = 0; n < asked; n++) audio.playOneShot(n, {"se.wav"}, 1);
    audio.play(100, {"music.ogg"}, true, 1);
    audio.open();
    // The extra one is the music: a clip doesn't use up a one-shot's place.
    ASSERT_EQ(heard.size(), sdl::DeferredAudio::kKeptOneShots + 1);
    EXPECT_EQ(heard.front(), "shot 3 se.wav 100%") << "the oldest let go";
    EXPECT_EQ(heard[heard.size() - 2], "shot " + std::to_string(asked - 1) + " se.wav 100%");
    EXPECT_EQ(heard.back(), "play 100 music.ogg loop 100%");
}

// The device learns it is paused before anything starts on it, so nothing sounds while the
// app is away.
TEST_F(DeferredAudioTest, TheAppsPauseIsCarriedOverFirst) {
    struct Case {
        std::vector<bool> pauses;
        std::vector<std::string> heard;
    };
    // Only the state at opening counts: a pause that was taken back leaves neither a "pause" nor a
    // "resume" line.
    const std::vector<Case> cases = {
        {{true}, {"pause", "play 1 music.ogg loop 100%"}},
        {{true, false}, {"play 1 music.ogg loop 100%"}},
        {{}, {"play 1 music.ogg loop 100%"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        sdl::DeferredAudio deferred([&] { return std::make_unique<WritingDevice>(lines); });
        deferred.play(1, {"music.ogg"}, true, 1);
        // The pause is asked for after the play, yet its line is expected first.
        for (bool paused : c.pauses) deferred.pauseAll(paused);
        deferred.open();
        EXPECT_EQ(lines, c.heard) << c.pauses.size() << " pause changes";
    }
}

TEST_F(DeferredAudioTest, AKeptSoundCountsAsSoundingBeforeOpening) {
    audio.play(1, {"music.ogg"}, true, 1);
    audio.playOneShot(2, {"se01.wav"}, 1);
    audio.play(3, {"music.ogg"}, true, 1);
    audio.stop(3);
    EXPECT_TRUE(audio.sounding(1));
    // Before opening, a kept one-shot makes its source count as sounding, just as a clip does.
    EXPECT_TRUE(audio.sounding(2));
    EXPECT_FALSE(audio.sounding(3));
    EXPECT_FALSE(audio.sounding(4));
    audio.open();
    EXPECT_TRUE(audio.sounding(1));
    // The same one-shot was handed over, but WritingDevice answers only for the source last
    // played, which is 1.
    EXPECT_FALSE(audio.sounding(2)) << "once open, the device answers";
}

TEST_F(DeferredAudioTest, AfterOpeningEverythingGoesStraightThrough) {
    audio.open();
    audio.open();
    EXPECT_EQ(devicesMade, 1) << "opened once";
    audio.play(1, {"music.ogg"}, true, 1);
    audio.stop(1);
    // Repeated on purpose: once open, a stop with nothing left to end still reaches the device,
    // while before opening it would leave no trace.
    audio.stop(1);
    audio.setVolume(2, 0.5f);
    audio.playOneShot(2, {"se01.wav"}, 0.5f);
    audio.pauseAll(true);
    audio.pauseAll(false);
    EXPECT_THAT(heard, ElementsAre("play 1 music.ogg loop 100%", "stop 1", "stop 1", "volume 2 50%",
                                   "shot 2 se01.wav 50%", "pause", "resume"));
}

// A game that ends before its first frame never opened a device, and keeps nothing.
TEST_F(DeferredAudioTest, EndingBeforeOpeningOpensNothing) {
    // Both are declared outside the block so that they can be checked after the DeferredAudio is
    // destroyed, which shows that its end doesn't open a device for the kept sounds either.
    std::vector<std::string> lines;
    int made = 0;
    {
        sdl::DeferredAudio deferred([&] {
            made++;
            return std::make_unique<WritingDevice>(lines);
        });
        deferred.play(1, {"music.ogg"}, true, 1);
        deferred.playOneShot(1, {"se01.wav"}, 1);
    }
    EXPECT_EQ(made, 0);
    EXPECT_THAT(lines, IsEmpty());
}

}  // namespace
