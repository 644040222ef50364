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

    void start() override;
    void play();
    void stop();
    bool playing() const { return playing_; }
    void setVolume(float v);
    // Plays `oneShot` once over whatever is playing; overlapping one-shots mix.
    void playOneShot(const Clip& oneShot);

private:
    bool playing_ = false;
};

}  // namespace platform
