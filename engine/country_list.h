#pragma once

#include <string>
#include <vector>

#include "engine/content.h"
#include "platform/countries.h"

namespace engine {

// Reads countries.json of a content folder and checks it: two capital letters per code,
// codes strictly ascending, a display name made of one blank and a non-blank text (so are the
// optional Japanese and Korean ones, "ja" and "ko"), no name shared by two countries within a
// language, and a flag picture that the content holds. Returns why it is refused, or "".
std::string readCountryList(const Content& content, std::vector<platform::Country>& out);

}  // namespace engine
