#pragma once

#include <string>

namespace platform {

// A value of the content's settings file (links, ad identifiers); "" when absent.
std::string setting(const std::string& key);

}  // namespace platform
