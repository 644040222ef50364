#pragma once

#include <cstdint>
#include <string>

namespace harden {

// A RIFF/WAVE file of PCM samples: its header claims `dataBytes` of data, and `written` bytes
// of silence follow it (fewer than claimed makes a file that lies about its length).
std::string wavFile(unsigned rate, unsigned channels, unsigned bits, std::uint32_t dataBytes,
                    std::uint32_t written);
// A WAV header whose fmt chunk has another format tag (block size `blockAlign`, and for the
// compressed formats `samplesPerBlock` in its extension).
std::string wavWithFormat(unsigned tag, unsigned rate, unsigned channels, unsigned blockAlign,
                          unsigned samplesPerBlock, std::uint32_t dataBytes);
// An Ogg Vorbis file of two pages: the identification header (rate, channels) and one page
// whose sample position is `lastGranule`. No sound decodes from it; only its headers count.
std::string oggVorbisFile(unsigned rate, unsigned channels, std::uint64_t lastGranule);
// One Ogg page of stream `serial` with the sample position `granule` and `body` as its one
// packet (at most 255 bytes).
std::string oggPage(std::uint32_t serial, std::uint64_t granule, const std::string& body,
                    unsigned flags = 0);

}  // namespace harden
