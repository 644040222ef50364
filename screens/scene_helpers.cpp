/*
 * Hands control presses on to shared services.
 */
#include "screens/scene_helpers.h"

#include "screens/fade_manager.h"
#include "state/flag_manager.h"
#include "ui/audio_manager.h"

namespace {
constexpr float kFade = 1.5f;
}

void Seane_move::SceneNext() {
    fadeTo(nextScene, kFade);
    // The routine belongs to FadeManager, so destroying this component leaves the fade running.
    destroy();
}

void Seane_move::FlagReset() {
    resetGameFlags();
}

void Se_go::Sego() {
    playSoundEffect(noSE);
}
