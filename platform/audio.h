#pragma once

#include "platform/component.h"
#include "platform/kinds.h"

namespace platform {

// Plays a clip. `playOnStart` starts it when the scene starts; music loops if `loop`.
class AudioSource : public Component {
  public:
    Clip clip;
    bool loop = false;
    bool playOnStart = false;
    float volume = 1;

    AudioSource();
    // A source that goes with its scene stops what it plays: music does not outlive it.
    ~AudioSource() override;
    void start() override;
    void play();
    void stop();
    bool playing() const { return playing_; }
    void setVolume(float v);
    // Plays `oneShot` once over whatever is playing; overlapping one-shots mix.
    void playOneShot(const Clip& oneShot);

  private:
    bool playing_ = false;
    int id_;  // this source's channel on the audio device, never reused
};

}  // namespace platform
