/*
 * Finds a picture's format and stated pixel size from a few header bytes, with no pixel decoded.
 * readPictureHeader offers the file to one reader per format, and the first that recognises it
 * answers. The readers share only a Bytes object, which fetches ranges through ContentFiles. A
 * reader returns nullopt both for a foreign signature and for a header that breaks off, so callers
 * can't tell the two apart. pictureProblem adds the size limit and turns the outcome into text,
 * empty when the picture is acceptable.
 */
#include "engine/picture_header.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

// Reads bytes at given offsets of a file, so a header far into the file (a JPEG's frame
// after its metadata, a GIF's first image after its extensions) is reached by seeking.
class Bytes {
  public:
    // Keeps references, not copies, so both arguments must outlive this object.
    Bytes(const ContentFiles& files, const std::filesystem::path& file)
        : files_(files), file_(file) {}
    // A result shorter than `count` is a failure, and `out` is then left untouched.
    bool read(std::uint64_t at, void* out, std::size_t count) {
        auto got = files_.readAt(file_, at, count);
        if (!got || got->size() != count) return false;
        std::memcpy(out, got->data(), count);
        return true;
    }
    // Gives exactly `count` bytes or an empty vector, never a part, so a caller must check the
    // size before indexing.
    std::vector<unsigned char> at(std::uint64_t offset, std::size_t count) {
        std::vector<unsigned char> out(count);
        if (!read(offset, out.data(), count)) out.clear();
        return out;
    }

  private:
    const ContentFiles& files_;
    const std::filesystem::path& file_;
};

unsigned le16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
unsigned be16(const unsigned char* p) {
    return (p[0] << 8) | p[1];
}
unsigned le24(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16);
}
std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
std::int32_t le32s(const unsigned char* p) {
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | (p[1] << 8) | (p[2] << 16) |
                                     (std::uint32_t(p[3]) << 24));
}
// Widens before negating, because -2147483648 has no positive counterpart in 32 bits.
long long magnitude(std::int32_t v) {
    return v < 0 ? -static_cast<long long>(v) : v;
}

std::optional<PictureHeader> png(Bytes& f) {
    auto h = f.at(0, 24);
    if (h.size() < 24 || std::memcmp(h.data(), "\x89PNG\r\n\x1a\n", 8) != 0 ||
        std::memcmp(h.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // The 8 signature bytes, the chunk's length and its type fill the first 16 bytes, so the width
    // starts at 16. Both sides are read unsigned and fit the wider header fields without turning
    // negative.
    return PictureHeader{"PNG", be32(&h[16]), be32(&h[20])};
}

std::optional<PictureHeader> bmp(Bytes& f) {
    auto h = f.at(0, 26);
    if (h.size() < 26 || h[0] != 'B' || h[1] != 'M') return std::nullopt;
    // An info header of 12 bytes is the old layout with 16-bit sides; the others hold signed
    // 32-bit sides.
    if (le32s(&h[14]) == 12) return PictureHeader{"BMP", le16(&h[18]), le16(&h[20])};
    // A negative height marks rows stored from the top down, so -480 means 480 pixels.
    return PictureHeader{"BMP", magnitude(le32s(&h[18])), magnitude(le32s(&h[22]))};
}

// The decoder makes each image the size its own descriptor says, which may exceed the
// logical screen, so the first image descriptor counts too.
std::optional<PictureHeader> gif(Bytes& f) {
    auto h = f.at(0, 13);
    if (h.size() < 13 ||
        (std::memcmp(h.data(), "GIF87a", 6) != 0 && std::memcmp(h.data(), "GIF89a", 6) != 0))
        return std::nullopt;
    PictureHeader header{"GIF", le16(&h[6]), le16(&h[8])};
    std::uint64_t at = 13;
    // Skips the global colour table, three bytes per colour: with low bits 7 that is 3 << 8 = 768
    // bytes, and the first block starts at 781.
    if (h[10] & 0x80) at += 3u << ((h[10] & 7) + 1);
    for (;;) {
        auto block = f.at(at, 1);
        if (block.empty()) return std::nullopt;
        if (block[0] == 0x3B) return header;  // the end, no image
        if (block[0] == 0x2C) {
            auto d = f.at(at + 1, 8);
            if (d.size() < 8) return std::nullopt;
            // The image's offset counts as well as its width: a 100-wide image at left 10 on a
            // 50-wide screen gives max(50, 110) = 110.
            header.width = std::max<long long>(header.width, le16(&d[0]) + le16(&d[4]));
            header.height = std::max<long long>(header.height, le16(&d[2]) + le16(&d[6]));
            return header;
        }
        if (block[0] != 0x21) return std::nullopt;
        at += 2;  // introducer and label, then sub-blocks up to an empty one
        for (;;) {
            auto size = f.at(at, 1);
            if (size.empty()) return std::nullopt;
            // Steps over the size byte and its data. The empty sub-block moves on by one, which
            // leaves `at` on the next block's first byte.
            at += 1 + size[0];
            if (size[0] == 0) break;
        }
    }
}

std::optional<PictureHeader> webp(Bytes& f) {
    auto h = f.at(0, 20);
    if (h.size() < 20 || std::memcmp(h.data(), "RIFF", 4) != 0 ||
        std::memcmp(h.data() + 8, "WEBP", 4) != 0)
        return std::nullopt;
    // The RIFF header takes 12 bytes and the first chunk's own header 8, so each variant's data
    // begins at 20.
    const unsigned char* chunk = &h[12];
    if (std::memcmp(chunk, "VP8X", 4) == 0) {
        auto d = f.at(20, 10);
        if (d.size() < 10) return std::nullopt;
        // Sides are stored as 24-bit values less one, so a stored 799 means 800.
        return PictureHeader{"WEBP", le24(&d[4]) + 1ll, le24(&d[7]) + 1ll};
    }
    if (std::memcmp(chunk, "VP8L", 4) == 0) {
        auto d = f.at(20, 5);
        if (d.size() < 5 || d[0] != 0x2F) return std::nullopt;
        // Width and height, each less one, are packed in 14 bits apiece from the lowest bit up.
        std::uint32_t bits = d[1] | (d[2] << 8) | (d[3] << 16) | (std::uint32_t(d[4]) << 24);
        return PictureHeader{"WEBP", (bits & 0x3FFF) + 1ll, ((bits >> 14) & 0x3FFF) + 1ll};
    }
    if (std::memcmp(chunk, "VP8 ", 4) == 0) {
        auto d = f.at(20, 10);
        if (d.size() < 10 || d[3] != 0x9D || d[4] != 0x01 || d[5] != 0x2A) return std::nullopt;
        // The upper two bits of each field are a scaling hint, not part of the size, and are
        // masked off.
        return PictureHeader{"WEBP", le16(&d[6]) & 0x3FFFu, le16(&d[8]) & 0x3FFFu};
    }
    return std::nullopt;
}

// Walks the segments up to the first frame header, which holds the size.
std::optional<PictureHeader> jpeg(Bytes& f) {
    auto h = f.at(0, 2);
    if (h.size() < 2 || h[0] != 0xFF || h[1] != 0xD8) return std::nullopt;
    std::uint64_t at = 2;
    // The bound ends the walk on a file that is nothing but markers; fill bytes use up turns too.
    for (int segments = 0; segments < 10000; segments++) {
        auto m = f.at(at, 2);
        if (m.size() < 2 || m[0] != 0xFF) return std::nullopt;
        unsigned marker = m[1];
        if (marker == 0xFF) {  // fill byte
            at++;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        auto length = f.at(at + 2, 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length.size() < 2 || be16(length.data()) < 2) return std::nullopt;
        // C4, C8 and CC lie in the frame range but aren't frame headers, so their contents must
        // not be read as a size.
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Marker, length and a precision byte come first; then the height precedes the width,
            // hence the swapped indexes below.
            auto s = f.at(at + 5, 4);
            if (s.size() < 4) return std::nullopt;
            return PictureHeader{"JPG", be16(&s[2]), be16(&s[0])};
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the data
        at += 2 + be16(length.data());
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file) {
    return readPictureHeader(*folderFiles(), file);
}

std::string pictureProblem(const std::filesystem::path& file, long long maxSide) {
    return pictureProblem(*folderFiles(), file, maxSide);
}

std::optional<PictureHeader> readPictureHeader(const ContentFiles& files,
                                               const std::filesystem::path& file) {
    Bytes bytes(files, file);
    // The signatures exclude each other, so the order affects only how many reads are made.
    for (auto reader : {png, jpeg, bmp, gif, webp})
        if (auto header = reader(bytes)) return header;
    return std::nullopt;
}

std::string sizeProblem(const PictureHeader& header, long long maxSide) {
    // Both bounds are inclusive: with a limit of 4096, a side of 4096 passes, while 0 and 4097 are
    // reported.
    if (header.width >= 1 && header.height >= 1 && header.width <= maxSide &&
        header.height <= maxSide)
        return "";
    return "its header says " + std::to_string(header.width) + " x " +
           std::to_string(header.height) + " pixels; at most " + std::to_string(maxSide) +
           " on a side can be drawn";
}

std::string pictureProblem(const ContentFiles& files, const std::filesystem::path& file,
                           long long maxSide) {
    auto header = readPictureHeader(files, file);
    if (!header) return "not a PNG, JPEG, BMP, GIF or WebP picture, or its header is cut short";
    return sizeProblem(*header, maxSide);
}

}  // namespace engine
