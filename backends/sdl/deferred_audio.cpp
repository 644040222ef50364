/*
 * Queues sound requests in kept_ until open makes the device, then forwards calls to it. The calls
 * test device_ first, so the queue and paused_ matter only before opening. The order of kept_ is
 * the order of replay.
 */
#include "backends/sdl/deferred_audio.h"

#include <algorithm>

namespace sdl {

DeferredAudio::DeferredAudio(DeviceMaker makeDevice) : makeDevice_(std::move(makeDevice)) {}

void DeferredAudio::open() {
    if (device_) return;
    // If the maker throws, device_ stays null and both the maker and the queue are untouched, so
    // open can be called again.
    device_ = makeDevice_();
    makeDevice_ = nullptr;
    // Paused first: what starts while the app is away waits for its return.
    if (paused_) device_->pauseAll(true);
    for (const Request& r : kept_) {
        if (r.oneShot)
            device_->playOneShot(r.source, r.clip, r.volume);
        else
            device_->play(r.source, r.clip, r.loop, r.volume);
    }
    kept_.clear();
    kept_.shrink_to_fit();
}

void DeferredAudio::dropKeptClip(int source) {
    std::erase_if(kept_, [source](const Request& r) { return !r.oneShot && r.source == source; });
}

void DeferredAudio::dropOldestOneShot() {
    auto oldest =
        std::find_if(kept_.begin(), kept_.end(), [](const Request& r) { return r.oneShot; });
    if (oldest != kept_.end()) kept_.erase(oldest);
}

void DeferredAudio::play(int source, const platform::Clip& clip, bool loop, float volume) {
    if (device_) return device_->play(source, clip, loop, volume);
    // Holds the queue to one clip per source and moves the newest to the end: A on source 1, B on
    // 2, then C on 1 replay as B, C. One-shots of the source stay.
    dropKeptClip(source);
    kept_.push_back({false, source, clip, loop, volume});
}

void DeferredAudio::stop(int source) {
    if (device_) return device_->stop(source);
    dropKeptClip(source);
}

void DeferredAudio::setVolume(int source, float volume) {
    if (device_) return device_->setVolume(source, volume);
    // This reaches the source's one-shots too. With nothing kept for the source, the volume is not
    // remembered.
    for (Request& r : kept_)
        if (r.source == source) r.volume = volume;
}

void DeferredAudio::playOneShot(int source, const platform::Clip& clip, float volume) {
    if (device_) return device_->playOneShot(source, clip, volume);
    size_t oneShots =
        std::count_if(kept_.begin(), kept_.end(), [](const Request& r) { return r.oneShot; });
    // Dropping before adding holds the count at 16: the 17th one-shot pushes out the first. Clips
    // are not counted.
    if (oneShots >= kKeptOneShots) dropOldestOneShot();
    kept_.push_back({true, source, clip, false, volume});
}

void DeferredAudio::pauseAll(bool paused) {
    if (device_) return device_->pauseAll(paused);
    paused_ = paused;
}

bool DeferredAudio::sounding(int source) const {
    if (device_) return device_->sounding(source);
    return std::any_of(kept_.begin(), kept_.end(),
                       [source](const Request& r) { return r.source == source; });
}

}  // namespace sdl
