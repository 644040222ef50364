#include "game/ads/banners.h"
#include "game/room/moves.h"
#include "game/screens/fade_manager.h"
#include "game/sound/audio_manager.h"

namespace {
constexpr float kFadeToEndingSeconds = 2;
constexpr int kLeavingSound = 14;
}  // namespace

// The ending is chosen by the control tapped, never by the flags. Nothing is saved: the
// finished game stays in memory, the store keeps what the last save wrote.
void Moves::leaveFor(const std::string& endingScene) {
    fadeTo(endingScene, kFadeToEndingSeconds);
    playSoundEffect(kLeavingSound);
    // Hidden, not destroyed: the banner handles live on across scenes.
    hideCurrentBanners();
    destroy();
}
