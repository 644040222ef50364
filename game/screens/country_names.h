#pragma once

#include <string>

#include "platform/countries.h"

// The name the consent screen shows for a country: the one in the device's language.
const std::string& shownName(const platform::Country& country);
// The country whose shown name is exactly `text`, or nullptr.
const platform::Country* countryShownAs(const std::string& text);
