#include "game/screens/gdpr_system.h"

#include "game/screens/consent_countries.h"
#include "game/screens/country_names.h"
#include "game/screens/fade_manager.h"
#include "game/screens/privacy_policy.h"
#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "game/state/persistence.h"
#include "platform/device.h"
#include "platform/widgets.h"

namespace {
constexpr float kFadeToTitle = 3;

std::string labelText(const platform::ObjectRef& ref) {
    platform::Label* label = platform::componentOn<platform::Label>(ref);
    return label ? label->text : std::string();
}

// The consent list holds English names; a name shown in another language stands for its
// country, so the answer is the same in every language. A text that names no country is
// compared as it is.
bool shownCountryNeedsAdConsent(const std::string& shown) {
    const platform::Country* country = countryShownAs(shown);
    return needsAdConsent(country ? country->name : shown);
}
}  // namespace

void gdprSystem::Selectbutton() {
    if (shownCountryNeedsAdConsent(labelText(KUNI))) {
        setConsentFlag(consent::kCountryConfirmed, true);
        platform::setShown(GDAD, true);
        return;
    }
    platform::setShown(TANK, true);
    setConsentFlag(consent::kCountryConfirmed, true);
    leaveForTitle();
}

void gdprSystem::YesButton() {
    setConsentFlag(consent::kAgreedNonPersonalised, true);
    platform::setShown(TANK, true);
    leaveForTitle();
}

void gdprSystem::NoButton() {
    platform::setShown(APPEND, true);
}
void gdprSystem::AppYes() {
    platform::quitApp();
}
void gdprSystem::AppNo() {
    platform::setShown(APPEND, false);
}
void gdprSystem::PrivacyPolicyPUSH() {
    openPrivacyPolicy();
}
void gdprSystem::Save() {
    saveConsentFlags();
}

// TANK covers the screen, so nothing here can be tapped again during the fade.
void gdprSystem::leaveForTitle() {
    Save();
    fadeTo("titel", kFadeToTitle);
}
