/*
 * Finds a sound file's rate, channels and length from its headers, and judges from them whether
 * the decoded clip would fit its memory limit. readSoundHeader picks the WAV or Ogg walk by the
 * first bytes and passes it one Reader, whose window both share. A walk that fails returns a
 * reason and no header, so callers must check for the header before they use it. soundProblem then
 * works from the header alone, without the file.
 */
#include "engine/sound_header.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Reads a file by offset through a window, so that walking the many small pages of an Ogg
// file costs a few reads, not one per page.
class Reader {
  public:
    // Keeps references only: both arguments must outlive the Reader.
    Reader(const ContentFiles& files, const std::filesystem::path& file)
        : files_(files), file_(file) {}
    // `count` bytes at `at`, or empty when the file ends before them.
    std::vector<unsigned char> at(std::uint64_t offset, std::size_t count) {
        if (offset < start_ || offset + count > start_ + window_.size()) {
            // Reads at least a whole window, so a 27-byte page header at 4000 after a read at 0
            // needs no further file access.
            auto got = files_.readAt(file_, offset, std::max<std::size_t>(count, kWindow));
            start_ = offset;
            window_.clear();
            if (got) window_.assign(got->begin(), got->end());
        }
        // Tested again because a failed read leaves the window empty and one near the end of the
        // file may leave it short.
        if (offset + count > start_ + window_.size()) return {};
        auto from = window_.begin() + static_cast<std::ptrdiff_t>(offset - start_);
        // A copy, so the caller's bytes survive a later call that refills the window.
        return {from, from + static_cast<std::ptrdiff_t>(count)};
    }

  private:
    static constexpr std::size_t kWindow = 64 * 1024;
    const ContentFiles& files_;
    const std::filesystem::path& file_;
    std::uint64_t start_ = 0;
    std::vector<unsigned char> window_;
};

unsigned le16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened before its shift: as a plain int, a value of 0x80 or more would run
    // into the sign bit.
    return std::uint32_t(p[0]) | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint64_t le64(const unsigned char* p) {
    return le32(p) | (std::uint64_t(le32(p + 4)) << 32);
}

SoundHeaderReading refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

// The WAV formats SDL decodes, by their format tag.
enum WavFormat : unsigned {
    kPcm = 1,
    kMsAdpcm = 2,
    kFloat = 3,
    kALaw = 6,
    kMuLaw = 7,
    kImaAdpcm = 0x11,
    kExtensible = 0xFFFE
};

// Samples per channel that `dataBytes` of this format decode to.
SoundHeaderReading wavFrames(const std::vector<unsigned char>& fmt, std::uint64_t dataBytes) {
    // wav() passes at least 16 bytes of fmt, which covers the fixed fields up to the block size;
    // fields further on need their own size check.
    unsigned tag = le16(&fmt[0]);
    // The extensible form keeps the real format tag in the first two bytes of its subformat, at
    // 24. Without them the tag stays kExtensible and is refused below.
    if (tag == kExtensible && fmt.size() >= 26) tag = le16(&fmt[24]);
    SoundHeader h{"WAV", le32(&fmt[4]), static_cast<int>(le16(&fmt[2])), 0};
    unsigned blockAlign = le16(&fmt[12]);
    if (blockAlign == 0) return refused("its fmt chunk gives no block size");
    switch (tag) {
        case kPcm:
        case kFloat:
        case kALaw:
        case kMuLaw:
            // Here a block is one sample for every channel; a partial one at the end is dropped:
            // 176402 bytes in blocks of 4 give 44100 frames.
            h.frames = static_cast<long long>(dataBytes / blockAlign);
            return {h, ""};
        // A block of compressed samples decodes to the number its fmt chunk states.
        case kMsAdpcm:
        case kImaAdpcm: {
            if (fmt.size() < 20) return refused("its fmt chunk gives no samples per block");
            // Rounds up, so a cut last block counts whole: 1025 bytes in blocks of 512 make 3
            // blocks, at 505 samples each 1515 frames.
            std::uint64_t blocks = (dataBytes + blockAlign - 1) / blockAlign;
            h.frames = static_cast<long long>(blocks * le16(&fmt[18]));
            return {h, ""};
        }
        default:
            return refused("WAV format " + std::to_string(tag) + " is not one the game decodes");
    }
}

SoundHeaderReading wav(Reader& f) {
    // Bounds the walk through a file made of many tiny chunks.
    constexpr int kMostChunks = 64;
    std::vector<unsigned char> fmt;
    // Skips the RIFF tag, its size and the WAVE tag.
    std::uint64_t at = 12;
    for (int n = 0; n < kMostChunks; n++) {
        auto chunk = f.at(at, 8);
        if (chunk.empty()) break;
        std::uint32_t size = le32(&chunk[4]);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            if (size < 16) return refused("its fmt chunk is cut short");
            // 40 bytes reach past the last field wavFrames reads.
            fmt = f.at(at + 8, std::min<std::uint32_t>(size, 40));
            if (fmt.empty()) return refused("it ends inside its fmt chunk");
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (fmt.empty()) return refused("its data chunk comes before any fmt chunk");
            return wavFrames(fmt, size);
        }
        // Chunks are padded to an even length: size 5 advances 8 + 5 + 1 = 14 bytes. The sum is
        // 64-bit, so a size near 4 GiB cannot wrap.
        at += 8 + std::uint64_t(size) + (size & 1);
    }
    return refused(fmt.empty() ? "it has no fmt chunk" : "it has no data chunk");
}

struct OggPage {
    std::uint64_t granule;
    std::uint32_t serial;
    unsigned flags;
    std::uint64_t bodyAt;
    std::uint64_t bodySize;
    std::uint64_t next;
};

// The fixed 27 bytes end with the number of lacing values, whose sum is the body size. At 100 with
// lacing 255 and 10, the body starts at 129 and the next page at 394.
std::optional<OggPage> oggPage(Reader& f, std::uint64_t at) {
    auto h = f.at(at, 27);
    if (h.empty() || std::memcmp(h.data(), "OggS", 4) != 0 || h[4] != 0) return std::nullopt;
    auto lacing = f.at(at + 27, h[26]);
    // Compares sizes instead of testing for empty, since a page with no lacing values is accepted.
    if (lacing.size() != h[26]) return std::nullopt;
    std::uint64_t body = 0;
    for (unsigned char l : lacing) body += l;
    std::uint64_t bodyAt = at + 27 + h[26];
    return OggPage{le64(&h[6]), le32(&h[14]), h[5], bodyAt, body, bodyAt + body};
}

// The identification header gives the rate and channels; the length is the granule position
// (samples per channel) of the stream's last page. Every page is walked: granule positions
// that go backwards, or a second stream, would let the length lie.
SoundHeaderReading oggVorbis(Reader& f) {
    // Marks a page on which no packet ends. Taken as a length, it would make the next real
    // position seem to go back.
    constexpr std::uint64_t kNoPosition = ~std::uint64_t{0};
    auto first = oggPage(f, 0);
    if (!first) return refused("its first Ogg page is broken");
    auto id = f.at(first->bodyAt, 16);
    if (id.empty() || id[0] != 1 || std::memcmp(&id[1], "vorbis", 6) != 0)
        return refused("it is an Ogg file without Vorbis sound");
    SoundHeader h{"Ogg Vorbis", le32(&id[12]), id[11], 0};
    std::uint64_t length = 0;
    // The one-byte probe tells the end of the file from a broken page. Each page advances at least
    // 27 bytes, so the walk ends.
    for (std::uint64_t at = first->next; f.at(at, 1).size() == 1;) {
        auto page = oggPage(f, at);
        if (!page) return refused("its Ogg page at byte " + std::to_string(at) + " is broken");
        if (page->serial != first->serial) return refused("it holds more than one Ogg stream");
        if (page->granule != kNoPosition) {
            if (page->granule < length) return refused("its pages' sample positions go back");
            length = page->granule;
        }
        at = page->next;
    }
    // Keeps the cast to a signed count in range.
    if (length > static_cast<std::uint64_t>(1) << 62)
        return refused("its last page's sample position is out of range");
    h.frames = static_cast<long long>(length);
    return {h, ""};
}

}  // namespace

SoundHeaderReading readSoundHeader(const ContentFiles& files, const std::filesystem::path& file) {
    Reader f(files, file);
    auto magic = f.at(0, 12);
    if (magic.empty()) return refused("it is too short to be a sound file");
    SoundHeaderReading r;
    if (std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(&magic[8], "WAVE", 4) == 0)
        r = wav(f);
    else if (std::memcmp(magic.data(), "OggS", 4) == 0)
        r = oggVorbis(f);
    else
        return refused("it is neither a WAV nor an Ogg Vorbis file");
    // Applies to both formats; a reading that already failed has no header and passes through with
    // its reason.
    if (r.header && (r.header->channels < 1 || r.header->channels > 8))
        return refused("it claims " + std::to_string(r.header->channels) + " channels (1 to 8)");
    return r;
}

// The channel count plays no part, as the output is stereo: 441000 frames at 44100 Hz are 10 s, or
// 1920000 bytes.
long long decodedBytes(const SoundHeader& header) {
    if (header.sampleRate <= 0) return 0;
    // Seconds times the output's bytes per second, without the rounding of a double.
    long double bytes = static_cast<long double>(header.frames) * kDecodedBytesPerSecond /
                        static_cast<long double>(header.sampleRate);
    // Capped before the cast, because converting a value too large for long long is undefined.
    return bytes > 9.0e18L ? static_cast<long long>(9.0e18L) : static_cast<long long>(bytes);
}

namespace {
std::string megabytes(long long bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", double(bytes) / 1e6);
    return text;
}
}  // namespace

std::string soundProblem(const SoundHeader& header, SoundUse use) {
    // Must come before the size check: decodedBytes gives 0 for a rate of zero, which would pass
    // any limit.
    if (header.sampleRate < kMinSampleRate || header.sampleRate > kMaxSampleRate)
        return "its sample rate is " + std::to_string(header.sampleRate) +
               " Hz, outside 8000 to 192000 Hz";
    long long limit = use == SoundUse::Music ? kMaxMusicBytes : kMaxEffectBytes;
    long long bytes = decodedBytes(header);
    // A clip exactly at the limit is accepted. A 45 s effect takes 8640000 bytes and is reported
    // as 8.6 MB against 5.8 MB.
    if (bytes <= limit) return "";
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.0f s", header.seconds());
    return std::string("it lasts ") + seconds + " (" + megabytes(bytes) + " decoded); " +
           (use == SoundUse::Music ? "music" : "an effect") + " may take at most " +
           megabytes(limit);
}

}  // namespace engine
