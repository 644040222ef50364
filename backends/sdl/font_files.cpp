/*
 * Builds the ordered list of font files that text is drawn with. The files named by the content's
 * "font" setting come first, each one read and, where a checksum is listed for it, compared by
 * CRC-32. System fonts are then appended, whether or not a named file was accepted, so they also
 * serve as later choices. Problems with a named file or with the checksum list go to the log and
 * never stop the search. The result has no path twice, and its order is the order of preference.
 */
#include "backends/sdl/font_files.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/strict_json.h"

namespace sdl {

namespace fs = std::filesystem;

namespace {
// Read from the content's fonts/ folder, and also quoted in the message about a damaged file.
constexpr const char* kChecksumFile = "checksums.json";

// Noto Sans CJK holds Latin, kana, kanji and hangul; DejaVu Sans adds Latin and symbols for
// machines without it.
const std::vector<std::string> kWellKnown = {
    "opentype/noto/NotoSansCJK-Regular.ttc",
    "truetype/noto/NotoSansCJK-Regular.ttc",
    "truetype/dejavu/DejaVuSans.ttf",
};
// Bare file names for the slow search, which finds a font wherever a system keeps it below a font
// folder.
const std::vector<std::string> kWellKnownNames = {"NotoSansCJK-Regular.ttc",
                                                  "NotoSansCJKjp-Regular.otf", "DejaVuSans.ttf"};

// Cuts at commas and trims spaces, though not tabs, from both ends of each item. Items that are
// empty or all spaces vanish: "a.ttf, ,b c.ttf " gives "a.ttf" and "b c.ttf", with the inner space
// kept.
std::vector<std::string> splitList(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string item; std::getline(in, item, ',');) {
        auto b = item.find_first_not_of(' '), e = item.find_last_not_of(' ');
        if (b != std::string::npos) out.push_back(item.substr(b, e - b + 1));
    }
    return out;
}

// CRC-32 as zlib computes it (tools/make_font_subset.py writes it with Python's zlib.crc32).
std::uint32_t crc32(const std::string& bytes) {
    // Built once, on the first call; entry n is the remainder of the single byte n, so the loop
    // below handles a byte per step instead of a bit.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; n++) {
            std::uint32_t c = n;
            // The polynomial is in its bit-reversed form, so bits leave at the low end and the
            // shift goes right.
            for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starting from all ones and inverting at the end are both part of zlib's CRC-32; without
    // either the values would not match the listed ones. The text "123456789" gives cbf43926.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Eight lower-case digits with leading zeros, since the result is compared as text: 0x1a2b becomes
// "00001a2b". A listed checksum in capitals or without its zeros counts as different.
std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// fonts/checksums.json: {"crc32": {"FILE": "8 hex digits", ...}}, written with the font.
// A file it does not name is taken as it is.
std::map<std::string, std::string> fontChecksums(const engine::Content& content,
                                                 const LogSink& log) {
    fs::path path = content.dir() / "fonts" / kChecksumFile;
    std::map<std::string, std::string> out;
    // A missing list is normal and is not logged; the empty map means that no file is compared.
    if (!content.files().isFile(path)) return out;
    try {
        auto bytes = content.files().read(path);
        // Thrown only to reach the catch below, so that every kind of failure ends in one log
        // line.
        if (!bytes) throw std::runtime_error(path.string() + ": cannot be read");
        auto j = engine::parseStrictOrThrow(*bytes, path.string());
        if (!j.is_object() || !j.contains("crc32") || !j["crc32"].is_object())
            throw std::runtime_error(path.string() + ": crc32: must map font files to checksums");
        for (auto& [name, value] : j["crc32"].items()) {
            if (!value.is_string())
                throw std::runtime_error(path.string() + ": crc32." + name + ": must be a text");
            out[name] = value.get<std::string>();
        }
    } catch (const std::exception& e) {
        log(std::string(e.what()) + "; the font files are used unchecked");
        // Drops entries taken before the failure. If the third entry is not a text, the first two
        // must not be checked either, or the log line would be untrue.
        out.clear();
    }
    return out;
}

// Why a font file named by the setting is not used ("" when it is): a damaged file opens
// without complaint in the font library and draws garbage, so it is compared with the
// checksum the content brings for it.
std::string fontFault(const engine::Content& content, const fs::path& path,
                      const std::map<std::string, std::string>& checksums,
                      const std::string& name) {
    // Reads the whole file. The empty case is tested before the checksum lookup, so an empty file
    // is refused even when the list does not name it.
    auto bytes = content.files().read(path);
    if (!bytes) return "cannot be read";
    if (bytes->empty()) return "is empty (0 bytes)";
    auto expected = checksums.find(name);
    if (expected == checksums.end()) return "";
    std::string got = hex(crc32(*bytes));
    if (got == expected->second) return "";
    return "is damaged: its CRC-32 is " + got + ", fonts/" + kChecksumFile + " gives " +
           expected->second;
}

// Keeps the first place of a path, which is its higher preference. Paths are compared as written,
// so two links to one file both stay.
void addIfNew(std::vector<fs::path>& out, const fs::path& p) {
    for (auto& have : out)
        if (have == p) return;
    out.push_back(p);
}

// Looks in the usual places first, and walks the folders only when they hold none of them.
void addWellKnown(const std::vector<fs::path>& folders, std::vector<fs::path>& out) {
    std::error_code ec;
    // The list may already hold named files, so success is measured by growth and not by the list
    // being non-empty.
    size_t before = out.size();
    for (auto& folder : folders)
        for (auto& rel : kWellKnown)
            if (fs::is_regular_file(folder / rel, ec)) addIfNew(out, folder / rel);
    if (out.size() > before) return;
    for (auto& folder : folders) {
        if (!fs::is_directory(folder, ec)) continue;
        // The error_code forms do not throw: a folder that cannot be read ends the walk of that
        // folder, and the next one is still tried.
        for (auto it = fs::recursive_directory_iterator(folder, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            for (auto& name : kWellKnownNames)
                if (it->path().filename() == name) addIfNew(out, it->path());
    }
}
}  // namespace

std::vector<fs::path> standardFontFolders() {
    std::vector<fs::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    // HOME can be unset or empty; joining an empty one would give paths relative to the working
    // directory.
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
        folders.push_back(fs::path(home) / ".fonts");
    }
    return folders;
}

std::vector<fs::path> findFontFiles(const engine::Content& content, const LogSink& log,
                                    const std::vector<fs::path>& folders) {
    std::vector<fs::path> out;
    auto names = splitList(content.setting("font"));
    // The list is read only when the setting names a font, so a broken list is not reported when
    // it has no use.
    auto checksums =
        names.empty() ? std::map<std::string, std::string>{} : fontChecksums(content, log);
    for (auto& name : names) {
        auto path = content.fontPath(name);
        if (!path) {
            log("font file '" + name + "' named by the setting 'font' is not in " +
                (content.dir() / "fonts").string());
            continue;
        }
        if (std::string fault = fontFault(content, *path, checksums, name); !fault.empty()) {
            log("font file " + path->string() + " " + fault +
                "; the system's fonts are searched instead");
            continue;
        }
        addIfNew(out, *path);
    }
    addWellKnown(folders, out);
    if (out.empty())
        log("no font file found: name one with the setting 'font' (a file below fonts/) or "
            "install fonts-noto-cjk or fonts-dejavu-core; labels are not drawn");
    return out;
}

}  // namespace sdl
