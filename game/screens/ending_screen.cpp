#include "game/screens/ending_screen.h"

#include "game/ads/banners.h"
#include "game/screens/fade_manager.h"
#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "game/ui/network_check.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace {
constexpr float kCoverSeconds = 6;
constexpr float kTitleCoverSeconds = 4;
constexpr float kFadeToTitle = 3;
}  // namespace

void MoveEnd::start() {
    if (platform::Object* cover = Cover1.get()) cover->destroy(kCoverSeconds);
}

void MoveEnd::update() {
    checkNetwork(NetworkWindow);
    exit_.update(DamagedNotice);
}

// The game flags stay as the finished game left them: the title's continue opens that game.
// The button stays on screen during the fade; a second tap must not start a second
// transition, which would load the title again half a second after the first.
void MoveEnd::OnTitle() {
    if (exit_.leave("titel", kFadeToTitle)) hideCurrentBanners();
}

void MoveEnd::OnFollow() {
    platform::openUrl(platform::setting("link.twitter"));
}
void MoveEnd::OnReview() {
    platform::openUrl(platform::setting("link.storePage"));
}
void MoveEnd::AppGame() {
    platform::openUrl(platform::setting("link.developerPage"));
}

void EndSystem::start() {
    auto* music = object().get<platform::AudioSource>();
    if (!music) return;
    if (gameFlag(flag::kMusicOff))
        music->stop();
    else
        music->play();
}

void EndTitelCover::start() {
    object().destroy(kTitleCoverSeconds);
}
