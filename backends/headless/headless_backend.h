#pragma once

#include <string>
#include <vector>

#include "engine/backend.h"

namespace headless {

// Audio that is not heard but remembered, so tests can see what would have played.
class RecordingAudio : public engine::AudioDevice {
  public:
    struct Event {
        std::string what;  // "play", "stop", "volume", "oneshot"
        int source;
        std::string clip;
        float volume;
    };
    void play(int source, const platform::Clip& clip, bool loop, float volume) override;
    void stop(int source) override;
    void setVolume(int source, float volume) override;
    void playOneShot(int source, const platform::Clip& clip, float volume) override;
    const std::vector<Event>& events() const { return events_; }

  private:
    std::vector<Event> events_;
};

// No window, no sound: the engine runs on a simulated clock and links open nothing.
class HeadlessBackend : public engine::Backend {
  public:
    engine::AudioDevice& audio() override { return audio_; }
    void openUrl(const std::string& url) override { opened_.push_back(url); }
    const std::vector<std::string>& openedUrls() const { return opened_; }
    RecordingAudio& recordingAudio() { return audio_; }

  private:
    RecordingAudio audio_;
    std::vector<std::string> opened_;
};

}  // namespace headless
