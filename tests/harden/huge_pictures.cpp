/*
 * Puts together, byte by byte, small picture files whose headers claim enormous sizes. Each
 * builder writes its numbers through le or be, in the byte order its format uses, and hugePictures
 * pairs the bytes with the width and height a reader must report. Hardly any data stands behind
 * the claims, so the size has to come from the header alone.
 */
#include "tests/harden/huge_pictures.h"

#include <cstdint>

namespace harden {

namespace {
std::string le(std::uint64_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; i++) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}
std::string be(std::uint64_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; i--) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// A negative height goes out as its two's complement, so -60000 becomes the bytes A0 15 FF FF.
std::string bmpHeader(std::int32_t width, std::int32_t height) {
    std::string info = le(40, 4) + le(static_cast<std::uint32_t>(width), 4) +
                       le(static_cast<std::uint32_t>(height), 4) + le(1, 2) + le(24, 2) +
                       std::string(24, '\0');
    return "BM" + le(14 + 40 + 64, 4) + le(0, 4) + le(14 + 40, 4) + info + std::string(64, '\0');
}

// A one-pixel screen holding one image of the given size: the decoder sizes the image by it.
std::string gifHeader(unsigned width, unsigned height) {
    // The lengths given to std::string keep the zero bytes, at which a plain literal would end.
    return std::string("GIF89a") + le(1, 2) + le(1, 2) + std::string("\0\0\0", 3) + "\x2C" +
           le(0, 2) + le(0, 2) + le(width, 2) + le(height, 2) +
           std::string("\0\x02\x02\x4c\x01\0;", 7);
}

std::string webpVp8x(unsigned width, unsigned height) {
    std::string chunk =
        "VP8X" + le(10, 4) + std::string(4, '\0') + le(width - 1, 3) + le(height - 1, 3);
    return "RIFF" + le(4 + chunk.size(), 4) + "WEBP" + chunk;
}

std::string webpLossless(unsigned width, unsigned height) {
    // Each side has 14 bits and is stored less one: 16000 becomes 15999, below the 16383 that
    // fits, where 60000 would spill over.
    std::uint32_t bits = (width - 1) | ((height - 1) << 14);
    std::string chunk = "VP8L" + le(5, 4) + "\x2F" + le(bits, 4) + std::string(3, '\0');
    return "RIFF" + le(4 + chunk.size(), 4) + "WEBP" + chunk;
}

std::string jpegHeader(unsigned width, unsigned height) {
    std::string app0 = "\xFF\xE0" + be(16, 2) + std::string("JFIF\0", 5) + std::string(9, '\0');
    // Height comes before width here.
    std::string sof = "\xFF\xC0" + be(11, 2) + "\x08" + be(height, 2) + be(width, 2) + "\x01" +
                      std::string("\x01\x11\x00", 3);
    return "\xFF\xD8" + app0 + sof + "\xFF\xD9";
}
}  // namespace

std::string pngHeader(unsigned width, unsigned height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + be(13, 4) + "IHDR" + be(width, 4) + be(height, 4) +
           std::string("\x08\x06\0\0\0", 5) + be(0, 4) + be(0, 4) + "IEND" + be(0xAE426082, 4);
}

const std::vector<HugePicture>& hugePictures() {
    // At four bytes a pixel 23180 x 23180 takes 2149249600 bytes, just past a signed 32-bit
    // integer. A PNG stays first, as the country list test saves front() under a .png name.
    static const std::vector<HugePicture> pictures{
        {"huge.png", pngHeader(23180, 23180), 23180, 23180},
        {"tall.png", pngHeader(16, 40000), 16, 40000},
        {"huge.bmp", bmpHeader(60000, 60000), 60000, 60000},
        {"upside_down.bmp", bmpHeader(60000, -60000), 60000, 60000},
        {"huge.gif", gifHeader(60000, 60000), 60000, 60000},
        {"huge.webp", webpVp8x(60000, 60000), 60000, 60000},
        {"lossless.webp", webpLossless(16000, 16000), 16000, 16000},
        {"huge.jpg", jpegHeader(60000, 60000), 60000, 60000},
    };
    return pictures;
}

}  // namespace harden
