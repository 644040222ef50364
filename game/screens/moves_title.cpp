#include "game/screens/moves_title.h"

#include "game/screens/fade_manager.h"
#include "game/screens/privacy_policy.h"
#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"
#include "game/state/persistence.h"
#include "game/ui/network_check.h"
#include "platform/log.h"
#include "platform/room.h"

namespace {
constexpr float kLoadingCoverSeconds = 9;
constexpr float kFadeNewOrLoad = 2;
constexpr float kFadeContinue = 1.5f;
constexpr int kStartSound = 2;
}  // namespace

void MovesTitle::start() {
    platform::setShown(NetworkWindow, false);
    platform::setShown(DamagedNotice, false);
    platform::setShown(StartingMark, false);
    if (platform::Object* cover = NowLoding1.get()) cover->destroy(kLoadingCoverSeconds);
}

void MovesTitle::update() {
    checkNetwork(NetworkWindow);
    exit_.update(DamagedNotice);
    if (!exit_.leaving()) platform::setShown(StartingMark, false);
}

void MovesTitle::NewScene() {
    if (enterRoom(kFadeNewOrLoad)) resetFlagsWithSound();
}

// The flags are complete long before the room loads at the end of the 2 s darkening.
void MovesTitle::LoadScene() {
    if (!enterRoom(kFadeNewOrLoad)) return;
    resetFlagsWithSound();
    Load();
}

void MovesTitle::StartScene() {
    enterRoom(kFadeContinue);
}

void MovesTitle::PrivacyPolicyPUSH() {
    openPrivacyPolicy();
}

void MovesTitle::Load() {
    loadGameFlags();
}

// No second tap on the title starts another transition during the fade; a room that cannot
// be loaded gives the title its buttons back. The room is the content's: without one (its
// file refused, the fault logged) the title says at once that the files are damaged. The fade
// starts from a bright screen, so the mark tells the player at once that the tap was taken.
bool MovesTitle::enterRoom(float interval) {
    const platform::Room* room = platform::currentRoom();
    if (!room || room->scene.empty()) {
        platform::logError("MovesTitle: the content has no room to start");
        platform::setShown(DamagedNotice, true);
        return false;
    }
    if (!exit_.leave(room->scene, interval)) return false;
    platform::setShown(StartingMark, true);
    return true;
}

void MovesTitle::resetFlagsWithSound() {
    resetGameFlags();
    playSoundEffect(kStartSound);
}
