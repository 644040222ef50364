#pragma once

#include <string>
#include <vector>

// The countries whose players are asked to agree to ads before they go on, by the display
// name that the country picker shows (one leading blank included).
const std::vector<std::string>& consentCountryNames();
// Exact, case-sensitive match of the whole text against the list.
bool needsAdConsent(const std::string& displayName);
