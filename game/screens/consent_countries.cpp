#include "game/screens/consent_countries.h"

#include <algorithm>

const std::vector<std::string>& consentCountryNames() {
    // The European Economic Area and the United Kingdom, plus the Dominican Republic, which
    // the list has always carried; asking there harms nobody. Czechia belongs to the area and
    // was missing, so its players were never asked.
    static const std::vector<std::string> names = {
        " Iceland",     " Ireland",        " United Kingdom of Great Britain",
        " Italy",       " Estonia",        " Austria",
        " Netherlands", " Cyprus",         " Greece",
        " Croatia",     " Sweden",         " Spain",
        " Slovakia",    " Slovenia",       " Dominican Republic",
        " Denmark",     " Germany",        " Norway",
        " Hungary",     " Finland",        " France",
        " Bulgaria",    " Belgium",        " Poland",
        " Portugal",    " Malta",          " Latvia",
        " Lithuania",   " Liechtenstein",  " Romania",
        " Luxembourg",  " Czech Republic",
    };
    return names;
}

bool needsAdConsent(const std::string& displayName) {
    const auto& names = consentCountryNames();
    return std::find(names.begin(), names.end(), displayName) != names.end();
}
