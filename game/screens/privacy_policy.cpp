/*
 * Chooses a settings key by device language, reads the address stored under it and hands that to
 * the platform to open.
 */
#include "game/screens/privacy_policy.h"

#include "platform/device.h"
#include "platform/settings.h"

void openPrivacyPolicy() {
    bool japanese = platform::deviceLanguage() == platform::Language::Japanese;
    platform::openUrl(
        platform::setting(japanese ? "link.privacyPolicyJa" : "link.privacyPolicyEn"));
}
