/*
 * Plays, stops and sets the volume of the scene's music and slides its window in and out. The
 * source is reached through music(), and callers skip the sound when it gives null. BgmPlay and
 * BgmStop also record the choice in flag kMusicOff, which start() reads to pick between them.
 */
#include "ui/bgm_manager.h"

#include "platform/log.h"
#include "platform/tween.h"
#include "platform/widgets.h"
#include "state/flags.h"
#include "ui/audio_manager.h"
#include "ui/game_flags.h"

namespace {
constexpr int kWindowSound = 35;
}

platform::AudioSource* BgmManager::music() {
    platform::AudioSource* source = BgmSource ? BgmSource->get<platform::AudioSource>() : nullptr;
    // A missing source is logged once per manager, however often the slider or the buttons ask for
    // it.
    if (!source && !reportedNoSource_) {
        reportedNoSource_ = true;
        platform::logError("BgmManager: BgmSource carries no AudioSource");
    }
    return source;
}

// The slider shows the scene's own volume, and the remembered on/off choice is applied again:
// the volume is not kept between scenes, flag 149 is.
void BgmManager::start() {
    platform::AudioSource* source = music();
    if (auto* slider = slider3 ? slider3->get<platform::Slider>() : nullptr; slider && source)
        slider->value = source->volume;
    // The choice is applied through the live instance, which need not be this object; without one
    // the music is left as it is.
    BgmManager* live = Instance();
    if (!live) return;
    if (ui::flagSet(flag::kMusicOff))
        live->BgmStop();
    else
        live->BgmPlay();
}

void BgmManager::BgmPlay() {
    if (platform::AudioSource* source = music()) source->play();
    // The flag is written even when there is no source, so the choice is still remembered.
    ui::setFlag(flag::kMusicOff, false);
}

void BgmManager::BgmStop() {
    if (platform::AudioSource* source = music()) source->stop();
    ui::setFlag(flag::kMusicOff, true);
}

void BgmManager::SetVolume(float vol) {
    if (platform::AudioSource* source = music()) source->setVolume(vol);
}

void BgmManager::click_slider() {
    if (auto* slider = slider3 ? slider3->get<platform::Slider>() : nullptr) SetVolume(slider->value);
}

void BgmManager::OpenBgmWindow() {
    playSoundEffect(kWindowSound);
    if (platform::Object* window = BgmWindow.get()) platform::slide(*window, kWindowShown, kWindowSlideSeconds);
}

void BgmManager::CloseBgmWindow() {
    playSoundEffect(kWindowSound);
    if (platform::Object* window = BgmWindow.get()) platform::slide(*window, kWindowParked, kWindowSlideSeconds);
}
