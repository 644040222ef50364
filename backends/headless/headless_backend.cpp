/*
 * Appends one event per audio call, in call order, so the list reads as a timeline; the loop flag
 * of play is not kept.
 */
#include "backends/headless/headless_backend.h"

namespace headless {

void RecordingAudio::play(int source, const platform::Clip& clip, bool, float volume) {
    events_.push_back({"play", source, clip.name, volume});
}
void RecordingAudio::stop(int source) {
    events_.push_back({"stop", source, "", 0});
}
void RecordingAudio::setVolume(int source, float volume) {
    events_.push_back({"volume", source, "", volume});
}
void RecordingAudio::playOneShot(int source, const platform::Clip& clip, float volume) {
    events_.push_back({"oneshot", source, clip.name, volume});
}

}  // namespace headless
