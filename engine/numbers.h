#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Numbers written as text (runner commands, settings): the whole text must be one finite
// decimal number, optionally signed. Anything else (empty, trailing characters, inf, nan,
// out of the type's range) reads as nullopt, so a typing slip is refused, never half-read.
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<int> parseInt(std::string_view text);

// The same, for conditions that chain: true and `out` set, or false and `out` untouched.
bool readNumber(std::string_view text, double& out);
bool readNumber(std::string_view text, float& out);
bool readNumber(std::string_view text, int& out);

}  // namespace engine
