/*
 * Declares two free functions that each take one ready-made line.
 */
#pragma once

#include <string>

namespace platform {

void logError(const std::string& line);
void logInfo(const std::string& line);

}  // namespace platform
