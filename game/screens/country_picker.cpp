/*
 * Fills the drop-down from the country table and shows the picked entry's flag and name. Options
 * are added in table order, so the index the list reports is also the index into that table.
 */
#include "game/screens/country_picker.h"

#include "game/screens/country_names.h"
#include "platform/countries.h"
#include "platform/widgets.h"

void Example::start() {
    auto* list = platform::componentOn<platform::Dropdown>(CountryList);
    if (!list) return;
    list->clearOptions();
    list->onChange = {"Example", "OnCountriesListChange"};
    std::vector<platform::Dropdown::Option> options;
    for (const platform::Country& c : platform::countries())
        options.push_back({shownName(c), c.flag});
    list->addOptions(options);
    // Shows the first country at once, before any pick.
    OnCountriesListChange(0);
}

void Example::OnCountriesListChange(int flagIndex) {
    const auto& all = platform::countries();
    // Also covers the call from start when the table is empty.
    if (flagIndex < 0 || flagIndex >= static_cast<int>(all.size())) return;
    const platform::Country& country = all[flagIndex];
    if (auto* image = platform::componentOn<platform::Image>(Flag)) image->picture = country.flag;
    if (auto* label = platform::componentOn<platform::Label>(CountryName))
        label->text = shownName(country) + ", " + country.code;
}
