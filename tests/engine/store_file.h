#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace scratch {

// Every (key, value) row of a store file, read with a connection of the test's own.
std::map<std::string, int> storedRows(const std::filesystem::path& file);
// Writes rows straight into a store file, as an earlier run of the app would have left them.
void storeRows(const std::filesystem::path& file, const std::map<std::string, int>& rows);

}  // namespace scratch
