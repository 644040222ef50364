// Audio sources: what they ask of the audio device over their lifetime.
#include <gtest/gtest.h>

#include "tests/engine/scratch.h"

namespace {

// Plays small scenes written as text in a scratch engine whose backend records audio events
// instead of sounding them. The tests load a scene, run a frame, and then match play and stop
// events by their source number.
const char* kMusicScene = R"({"objects": [
    {"name": "Music", "components": [
        {"kind": "AudioSource", "clip": "music.wav", "loop": true, "playOnStart": true}]}]})";
const char* kQuietScene = R"({"objects": [{"name": "Nothing"}]})";

// Filters by source, so a stop meant for another source is not counted.
std::vector<std::string> stopsOf(const headless::RecordingAudio& audio, int source) {
    std::vector<std::string> stops;
    for (const auto& e : audio.events())
        if (e.what == "stop" && e.source == source) stops.push_back(e.what);
    return stops;
}

TEST(AudioSource, MusicStopsWhenItsSceneIsReplaced) {
    scratch::Content content{{{"music", kMusicScene}, {"quiet", kQuietScene}}};
    scratch::Engine game(content.dir());
    game.load("music");
    game.frames(1);
    const auto& events = game.backend.recordingAudio().events();
    // Guards the indexing below, and shows that one start gives one event.
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].what, "play");
    int music = events[0].source;

    game.load("quiet");
    game.frames(1);
    EXPECT_EQ(stopsOf(game.backend.recordingAudio(), music).size(), 1u);
}

TEST(AudioSource, EverySourceHasAChannelOfItsOwnAcrossScenes) {
    scratch::Content content{{{"music", kMusicScene}}};
    scratch::Engine game(content.dir());
    game.load("music");
    game.frames(1);
    game.load("music");  // the second copy may even sit where the first one was freed
    game.frames(1);
    std::vector<int> played;
    for (const auto& e : game.backend.recordingAudio().events())
        if (e.what == "play") played.push_back(e.source);
    ASSERT_EQ(played.size(), 2u);
    // With a shared number, a stop aimed at the first scene's music could not be told from one for
    // the second's.
    EXPECT_NE(played[0], played[1]);
}

}  // namespace
