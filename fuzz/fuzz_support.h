#pragma once

#include <filesystem>
#include <string>

// What the fuzz targets share: a content folder of their own, linked to the game's content,
// whose files the targets write the fuzzer's bytes into.
namespace fuzz {

// A folder below the system's temporary folder holding links to every entry of the game's
// content except `own`, which the target writes. Made once per process.
const std::filesystem::path& contentCopy(const std::string& own);
void writeFile(const std::filesystem::path& file, const uint8_t* data, size_t size);
// The engine's error lines go to std::cerr; at thousands of inputs a second they would
// only slow the fuzzer down.
void quietErrors();

}  // namespace fuzz
