#include "screens/moves_title.h"

#include "screens/fade_manager.h"
#include "screens/privacy_policy.h"
#include "state/flag_manager.h"
#include "state/persistence.h"
#include "ui/audio_manager.h"
#include "ui/network_check.h"

namespace {
constexpr float kLoadingCoverSeconds = 9;
constexpr float kFadeNewOrLoad = 2;
constexpr float kFadeContinue = 1.5f;
constexpr int kStartSound = 2;
}  // namespace

void MovesTitle::start() {
    platform::setShown(NetworkWindow, false);
    if (platform::Object* cover = NowLoding1.get()) cover->destroy(kLoadingCoverSeconds);
}

void MovesTitle::update() {
    checkNetwork(NetworkWindow);
}

void MovesTitle::NewScene() {
    enterRoom(kFadeNewOrLoad);
    resetFlagsWithSound();
    destroy();
}

// The flags are complete long before the room loads at the end of the 2 s darkening.
void MovesTitle::LoadScene() {
    enterRoom(kFadeNewOrLoad);
    resetFlagsWithSound();
    Load();
    destroy();
}

void MovesTitle::StartScene() {
    enterRoom(kFadeContinue);
    destroy();
}

void MovesTitle::PrivacyPolicyPUSH() {
    openPrivacyPolicy();
}

void MovesTitle::Load() {
    loadGameFlags();
}

// Every handler that leaves destroys this controller right after, so that no second tap on
// the title can start another transition during the fade.
void MovesTitle::enterRoom(float interval) {
    fadeTo("room1", interval);
}

void MovesTitle::resetFlagsWithSound() {
    resetGameFlags();
    playSoundEffect(kStartSound);
}
