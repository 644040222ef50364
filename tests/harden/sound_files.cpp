/*
 * Builds small WAV and Ogg files in memory, as input for tests of a sound header reader. Numbers
 * of several bytes go through one little-endian writer, while tags and single bytes are appended
 * directly. The builders check none of their arguments, so a caller can claim more data than
 * follows, or no channels at all.
 */
#include "tests/harden/sound_files.h"

namespace harden {

namespace {
// Low byte first: 22050 (0x5622) in four bytes gives 22 56 00 00. Bytes past the eighth are zero,
// since shifting a 64-bit value that far is undefined; the 12-byte field of bit rates relies on
// this.
void put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; i++) out += static_cast<char>(i < 8 ? (value >> (8 * i)) & 0xFF : 0);
}
}  // namespace

std::string wavFile(unsigned rate, unsigned channels, unsigned bits, std::uint32_t dataBytes,
                    std::uint32_t written) {
    unsigned blockAlign = channels * bits / 8;
    std::string out = "RIFF";
    // The size counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the
    // data chunk's header, then the data.
    put(out, 36 + std::uint64_t(dataBytes), 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, channels, 2);
    put(out, rate, 4);
    put(out, std::uint64_t(rate) * blockAlign, 4);
    put(out, blockAlign, 2);
    put(out, bits, 2);
    out += "data";
    put(out, dataBytes, 4);
    // Samples of 8 bits are unsigned with silence in the middle, at 0x80; wider ones are signed
    // and silent at zero.
    out += std::string(written, bits == 8 ? '\x80' : '\0');
    return out;
}

std::string wavWithFormat(unsigned tag, unsigned rate, unsigned channels, unsigned blockAlign,
                          unsigned samplesPerBlock, std::uint32_t dataBytes) {
    std::string out = "RIFF";
    // Four more than for plain PCM, because the fmt chunk carries a two-byte extension and its
    // length.
    put(out, 40 + std::uint64_t(dataBytes), 4);
    out += "WAVEfmt ";
    put(out, 20, 4);
    put(out, tag, 2);
    put(out, channels, 2);
    put(out, rate, 4);
    put(out, rate, 4);
    put(out, blockAlign, 2);
    put(out, 4, 2);
    put(out, 2, 2);
    put(out, samplesPerBlock, 2);
    out += "data";
    put(out, dataBytes, 4);
    return out;
}

std::string oggPage(std::uint32_t serial, std::uint64_t granule, const std::string& body,
                    unsigned flags) {
    std::string out = "OggS";
    out += '\0';
    out += static_cast<char>(flags);
    put(out, granule, 8);
    put(out, serial, 4);
    put(out, 0, 4);  // page number
    put(out, 0, 4);  // checksum: the headers are read without it
    // One segment, whose length is the single byte after this one. The page header is thus 28
    // bytes long, which callers that cut pages apart count on.
    out += '\x01';
    out += static_cast<char>(body.size());
    return out + body;
}

std::string oggVorbisFile(unsigned rate, unsigned channels, std::uint64_t lastGranule) {
    std::string id = "\x01vorbis";
    put(id, 0, 4);
    id += static_cast<char>(channels);
    put(id, rate, 4);
    put(id, 0, 12);  // bit rates
    id += '\xB8';    // block sizes 256 and 2048
    id += '\x01';
    // Both pages share serial 7, as one stream; flag 2 marks its first page and 4 its last.
    return oggPage(7, 0, id, 2) + oggPage(7, lastGranule, std::string(40, '\0'), 4);
}

}  // namespace harden
