#include "engine/numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

namespace {

// from_chars takes a minus sign but no plus sign; a plus sign before a digit is allowed.
std::string_view unsigned_(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> parse(std::string_view text) {
    text = unsigned_(text);
    T value{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}
std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}
std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

namespace {
template <class T>
bool readInto(std::string_view text, T& out) {
    auto value = parse<T>(text);
    if (value) out = *value;
    return value.has_value();
}
}  // namespace

bool readNumber(std::string_view text, double& out) {
    return readInto(text, out);
}
bool readNumber(std::string_view text, float& out) {
    return readInto(text, out);
}
bool readNumber(std::string_view text, int& out) {
    return readInto(text, out);
}

}  // namespace engine
