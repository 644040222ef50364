/*
 * Picks a country's name by the device's language and finds a country again from that name, so a
 * text matches only while the language it was shown in is still in use.
 */
#include "game/screens/country_names.h"

#include "platform/device.h"

const std::string& shownName(const platform::Country& country) {
    switch (platform::deviceLanguage()) {
        case platform::Language::Japanese:
            return country.nameJa;
        case platform::Language::Korean:
            return country.nameKo;
        case platform::Language::Other:
            break;
    }
    return country.name;
}

const platform::Country* countryShownAs(const std::string& text) {
    for (const platform::Country& c : platform::countries())
        if (shownName(c) == text) return &c;
    return nullptr;
}
