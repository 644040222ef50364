#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "backends/sdl/audio_output.h"

namespace sdl {

// Sound whose device is opened late: opening an output device and loading the mixer take
// time the first picture should not wait for. Until `open`, what the game asks for is kept
// as it would stand by then: each source's latest clip (a stop drops it, a volume change
// updates it), the last few one-shots, and whether the app is away. `open` makes the real
// device, hands it that in the order it was asked for, and from then on passes everything
// straight through.
class DeferredAudio : public AudioOutput {
  public:
    // Makes the real device; called once, by the first `open`. Never returns null.
    using DeviceMaker = std::function<std::unique_ptr<AudioOutput>()>;
    // One-shots asked for before opening beyond these many let the oldest go: they would all
    // start together at once.
    static constexpr size_t kKeptOneShots = 16;

    explicit DeferredAudio(DeviceMaker makeDevice);

    void open();
    bool opened() const { return device_ != nullptr; }

    void play(int source, const platform::Clip& clip, bool loop, float volume) override;
    void stop(int source) override;
    void setVolume(int source, float volume) override;
    void playOneShot(int source, const platform::Clip& clip, float volume) override;
    void pauseAll(bool paused) override;
    // Before opening, a kept clip or one-shot counts as sounding: it will.
    bool sounding(int source) const override;

  private:
    struct Request {
        bool oneShot = false;
        int source = 0;
        platform::Clip clip;
        bool loop = false;
        float volume = 1;
    };
    void dropKeptClip(int source);
    void dropOldestOneShot();

    DeviceMaker makeDevice_;
    std::unique_ptr<AudioOutput> device_;
    std::vector<Request> kept_;
    bool paused_ = false;
};

}  // namespace sdl
