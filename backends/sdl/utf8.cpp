/*
 * Converts UTF-8 bytes to code points and back. The decoder reads a sequence's length from its
 * lead byte, then gathers six bits from each byte after it. A sequence it rejects costs one U+FFFD
 * and one byte, so reading resumes at the very next byte.
 */
#include "backends/sdl/utf8.h"

namespace sdl {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// A stray continuation byte (0x80 to 0xBF) or a lead from 0xF8 up gives 0, which the decoder
// treats as malformed.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}
}  // namespace

std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int n = sequenceLength(lead);
        // A sequence cut off by the end of the text gives one U+FFFD per byte left: a final E3 81
        // gives two.
        if (n == 0 || i + n > text.size()) {
            out.push_back(kReplacement);
            i++;
            continue;
        }
        // The mask drops the length bits: for n = 3 it is 0x0F, so 0xE3 leaves 3. ASCII needs its
        // own case, as 0x7F >> 1 would lose bit 6 of 'A'.
        char32_t cp = n == 1 ? lead : lead & (0x7F >> n);
        bool ok = true;
        for (int k = 1; k < n; k++) {
            auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            i++;
            continue;
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::string encodeUtf8(const std::vector<char32_t>& codePoints) {
    std::string out;
    for (char32_t c : codePoints) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace sdl
