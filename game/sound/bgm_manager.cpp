/*
 * Keeps the music source, the volume slider and the music-off flag in step. At start the slider
 * takes its value from the source; after that, click_slider carries the slider's value back to the
 * source. Playing and stopping go through BgmPlay and BgmStop, which also record the choice in the
 * flag.
 */
#include "game/sound/bgm_manager.h"

#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "game/ui/window_slide.h"
#include "platform/log.h"
#include "platform/widgets.h"

// Looks the source up anew on each call, so callers must test for nullptr every time; only the log
// line is limited to one per manager.
platform::AudioSource* BgmManager::music() {
    auto* source = platform::componentOn<platform::AudioSource>(BgmSource);
    if (!source && !reportedNoSource_) {
        reportedNoSource_ = true;
        platform::logError("BgmManager: BgmSource carries no AudioSource");
    }
    return source;
}

platform::Slider* BgmManager::volumeSlider() const {
    return platform::componentOn<platform::Slider>(slider3);
}

// The slider shows the scene's own volume, and the remembered on/off choice is applied again:
// the volume is not kept between scenes, flag 149 is.
void BgmManager::start() {
    platform::AudioSource* source = music();
    if (platform::Slider* slider = volumeSlider(); slider && source) slider->value = source->volume;
    // Play or stop is applied through the live instance; with none, the music and the flag stay as
    // they are.
    BgmManager* live = Instance();
    if (!live) return;
    // Without a live flag store the flag reads false, so the music plays.
    if (gameFlag(flag::kMusicOff))
        live->BgmStop();
    else
        live->BgmPlay();
}

// The flag is written even when there is no source, so the player's choice is still remembered;
// BgmStop does the same.
void BgmManager::BgmPlay() {
    if (platform::AudioSource* source = music()) source->play();
    setGameFlag(flag::kMusicOff, false);
}

void BgmManager::BgmStop() {
    if (platform::AudioSource* source = music()) source->stop();
    setGameFlag(flag::kMusicOff, true);
}

void BgmManager::SetVolume(float vol) {
    if (platform::AudioSource* source = music()) source->setVolume(vol);
}

void BgmManager::click_slider() {
    if (platform::Slider* slider = volumeSlider()) SetVolume(slider->value);
}

void BgmManager::OpenBgmWindow() {
    slideWindowWithSound(BgmWindow, kWindowShown, kWindowSlideSeconds);
}

void BgmManager::CloseBgmWindow() {
    slideWindowWithSound(BgmWindow, kWindowParked, kWindowSlideSeconds);
}
