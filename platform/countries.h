#pragma once

#include <string>
#include <vector>

#include "platform/kinds.h"

namespace platform {

// One entry of the country list that ships with the content.
struct Country {
    std::string code;    // ISO 3166-1 alpha-2, "AD"
    std::string name;    // display name, beginning with one blank: " Andorra"
    std::string nameJa;  // the same in Japanese and in Korean (the English one where the
    std::string nameKo;  // list has none)
    Picture flag;
};

// Every country of the content's list, in alphabetical order of code. Empty (with a logged
// error) when the content has no usable list.
const std::vector<Country>& countries();
// The entry of a code, or nullptr.
const Country* findCountry(const std::string& code);

}  // namespace platform
