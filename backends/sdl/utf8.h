#pragma once

#include <string>
#include <vector>

namespace sdl {

// Code points of UTF-8 text; a malformed sequence reads as U+FFFD and decoding goes on.
std::vector<char32_t> decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::vector<char32_t>& codePoints);

}  // namespace sdl
