/*
 * Passes control taps on to the fade, flag and sound helpers.
 */
#include "game/screens/scene_helpers.h"

#include "game/screens/fade_manager.h"
#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"

namespace {
constexpr float kFade = 1.5f;
}

void Seane_move::SceneNext() {
    // The live FadeManager runs the fade, so it does not depend on this component, which goes
    // right after.
    fadeTo(nextScene, kFade);
    destroy();
}

void Seane_move::FlagReset() {
    resetGameFlags();
}

void Se_go::Sego() {
    playSoundEffect(noSE);
}
