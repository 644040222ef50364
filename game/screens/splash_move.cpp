/*
 * The stored consent flags are loaded before the delayed Go1 reads one of them to choose the
 * scene.
 */
#include "game/screens/splash_move.h"

#include "game/screens/fade_manager.h"
#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "game/state/persistence.h"

namespace {
constexpr float kSplashSeconds = 2;
}

void splashMove::start() {
    loadConsentFlags();
    invoke("Go1", kSplashSeconds);
}

void splashMove::Go1() {
    bool passed = consentFlag(consent::kCountryConfirmed);
    // Without a live consent store the flag reads false, which leads to the consent screen.
    // Interval 0 skips the gradual darkening.
    fadeTo(passed ? "titel" : "gdpr", 0);
}
