#pragma once

#include "game/state/singleton_component.h"
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/widgets.h"

// The scene's background music: on or off (remembered in flag 149, so a save keeps it),
// its volume from the slider, and the music window that slides in and out.
class BgmManager : public SingletonComponent<BgmManager> {
  public:
    platform::ObjectRef BgmWindow;  // the music window's rectangle
    platform::ObjectRef BgmSource;  // the object whose AudioSource holds the music
    platform::ObjectRef slider3;    // the volume slider (0..1)

    static constexpr platform::Vec2 kWindowShown{0, 0};
    static constexpr platform::Vec2 kWindowParked{-4500, 0};
    static constexpr float kWindowSlideSeconds = 1;

    void start() override;

    void BgmPlay();
    void BgmStop();
    void SetVolume(float vol);
    void click_slider();
    void OpenBgmWindow();
    void CloseBgmWindow();

    // The source the music plays on; nullptr (reported once) when the scene gave none.
    platform::AudioSource* music();

  private:
    platform::Slider* volumeSlider() const;

    bool reportedNoSource_ = false;
};
