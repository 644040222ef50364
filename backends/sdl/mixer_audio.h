#pragma once

#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "backends/sdl/audio_output.h"
#include "backends/sdl/decode_once.h"
#include "backends/sdl/log_sink.h"
#include "backends/sdl/mixer_api.h"
#include "engine/content.h"
#include "engine/sound_header.h"

namespace sdl {

// Sound through SDL_mixer. Every source plays its clip on a channel of its own (looping
// music included) and its one-shots on further channels, so they overlap and mix. Without
// an audio device it says so in one line and stays silent. A sound file that is missing or
// cannot be decoded is reported once, naming it. Without the mixer library it says so in
// one line and stays silent too. A clip's headers are read before it is decoded: one whose
// rate is out of range, or that would take more memory decoded than an effect (or music, for
// a looped clip) may, is refused once by name and never played.
class MixerAudio : public AudioOutput {
  public:
    MixerAudio(const engine::Content& content, LogSink log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void play(int source, const platform::Clip& clip, bool loop, float volume) override;
    void stop(int source) override;
    void setVolume(int source, float volume) override;
    void playOneShot(int source, const platform::Clip& clip, float volume) override;

    bool silent() const { return silent_; }
    void pauseAll(bool paused) override;
    // The output device was unplugged or lost: start again on whatever device there is now.
    void deviceRemoved();
    // Whether `source` has a channel that is still sounding (its clip or a one-shot).
    bool sounding(int source) const override;
    // What the decoded clips take in memory.
    size_t decodedBytes() const;

  private:
    // A channel is ours while nothing newer was started on it: once a sound ends, the mixer
    // hands its channel to the next sound, often of the same clip and another source.
    struct Voice {
        int channel = -1;
        long serial = 0;
    };
    // The decoded clip, decoded on first use; a file that failed once is not tried again.
    Mix_Chunk* chunk(const std::string& name, engine::SoundUse use);
    Mix_Chunk* decode(const std::string& name, engine::SoundUse use);
    bool inUse(Mix_Chunk* c) const;
    void dropIdleLongClips();
    bool stillOurs(const Voice& v) const;
    void closeDevice();
    Voice start(Mix_Chunk* c, int loops, float volume);

    const engine::Content& content_;
    LogSink log_;
    const MixerApi* mix_ = nullptr;
    bool silent_ = false;
    bool paused_ = false;
    DecodeOnce<Mix_Chunk*> chunks_;
    std::map<int, long> startedOn_;  // channel -> serial of the last sound started on it
    long serials_ = 0;
    std::map<int, Voice> main_;
    std::map<int, std::vector<Voice>> oneShots_;
};

}  // namespace sdl
