#pragma once

#include <string>
#include <vector>

#include "engine/content.h"
#include "platform/hints.h"

namespace engine {

// Reads hints/NAME.json of the content. Throws std::runtime_error naming the file, the
// milestone and the field when the list is missing or malformed.
std::vector<platform::Milestone> readHintList(const Content& content, const std::string& name);

}  // namespace engine
