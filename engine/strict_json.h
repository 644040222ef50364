#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The longest text a content file may hold in one string: far beyond what any label can
// show, and short enough that drawing it stays quick.
constexpr std::size_t kMaxTextBytes = 8192;

// A fault the JSON reader of its own takes no notice of: a key twice in one object (the
// last one would win without a word) or a string longer than the content's limit.
struct JsonFault {
    std::vector<std::string> at;  // keys and indexes from the root to the object holding it
    std::string key;              // the key doubled, or the key of the long string ("" in a list)
    std::string what;
};

// Parses a whole file's text. A UTF-8 byte-order mark before the value, and anything but
// blanks after it, is a syntax error
// (thrown as nlohmann::json::parse_error); the first duplicate key or over-long string is
// returned in `fault`, with the value parsed as it stands.
nlohmann::json parseStrict(const std::string& text, std::optional<JsonFault>& fault,
                           std::size_t maxStringBytes = kMaxTextBytes);

// A whole content file's text parsed strictly, for the smaller content files (hint lists,
// check rules): any fault is thrown as std::runtime_error starting with `shownName`.
nlohmann::json parseStrictOrThrow(const std::string& text, const std::string& shownName);

// The file's bytes; throws std::runtime_error naming `shownName` when it cannot be read.
std::string readWholeFile(const std::filesystem::path& file, const std::string& shownName);

}  // namespace engine
