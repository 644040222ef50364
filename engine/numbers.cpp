#include "engine/numbers.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

namespace {

// from_chars takes a minus sign but no plus sign; a plus sign before a digit is allowed.
std::string_view unsigned_(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

// The same rules for a standard library whose from_chars reads integers only (libc++ before
// 17, which the browser build uses): the text as one C-locale number, nothing skipped, and
// none of the hexadecimal forms that from_chars would stop at.
template <class T>
bool fromChars(std::string_view text, T& value) {
#ifndef __cpp_lib_to_chars
    if constexpr (std::is_floating_point_v<T>) {
        if (text.find_first_of("xX") != std::string_view::npos || text[0] == '+') return false;
        std::istringstream in{std::string(text)};
        in.imbue(std::locale::classic());
        in >> std::noskipws >> value;
        return in && in.peek() == std::char_traits<char>::eof();
    } else
#endif
    {
        const char* end = text.data() + text.size();
        auto [at, error] = std::from_chars(text.data(), end, value);
        return error == std::errc() && at == end;
    }
}

template <class T>
std::optional<T> parse(std::string_view text) {
    text = unsigned_(text);
    T value{};
    if (text.empty() || !fromChars(text, value)) return std::nullopt;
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
