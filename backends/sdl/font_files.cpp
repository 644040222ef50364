/*
 * Builds an ordered list of font paths: the files named by the setting first, then well-known ones
 * found in the given folders. A path that comes up twice keeps its first place. The file system
 * calls take an error code, so a missing or unreadable folder is passed over and does not throw.
 */
#include "backends/sdl/font_files.h"

#include <cstdlib>
#include <sstream>

namespace sdl {

namespace fs = std::filesystem;

namespace {
// Noto Sans CJK holds Latin, kana, kanji and hangul; DejaVu Sans adds Latin and symbols for
// machines without it.
const std::vector<std::string> kWellKnown = {
    "opentype/noto/NotoSansCJK-Regular.ttc",
    "truetype/noto/NotoSansCJK-Regular.ttc",
    "truetype/dejavu/DejaVuSans.ttf",
};
const std::vector<std::string> kWellKnownNames = {"NotoSansCJK-Regular.ttc",
                                                  "NotoSansCJKjp-Regular.otf", "DejaVuSans.ttf"};

std::vector<std::string> splitList(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string item; std::getline(in, item, ',');) {
        // Trims spaces at the ends and skips items that are empty or all spaces: "a.ttf, b.otf ,,"
        // gives "a.ttf" and "b.otf". Spaces inside a name stay.
        auto b = item.find_first_not_of(' '), e = item.find_last_not_of(' ');
        if (b != std::string::npos) out.push_back(item.substr(b, e - b + 1));
    }
    return out;
}

// Paths are compared by their spelling, so two links to one file are both kept.
void addIfNew(std::vector<fs::path>& out, const fs::path& p) {
    for (auto& have : out)
        if (have == p) return;
    out.push_back(p);
}

// Looks in the usual places first, and walks the folders only when they hold none of them.
void addWellKnown(const std::vector<fs::path>& folders, std::vector<fs::path>& out) {
    std::error_code ec;
    // Only files added by this call count as found. Fonts that the setting put in the list earlier
    // do not hold back the walk.
    size_t before = out.size();
    for (auto& folder : folders)
        for (auto& rel : kWellKnown)
            if (fs::is_regular_file(folder / rel, ec)) addIfNew(out, folder / rel);
    if (out.size() > before) return;
    for (auto& folder : folders) {
        if (!fs::is_directory(folder, ec)) continue;
        // An error ends the walk of this folder only; the calls for the next folder set the error
        // code afresh.
        for (auto it = fs::recursive_directory_iterator(folder, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            for (auto& name : kWellKnownNames)
                if (it->path().filename() == name) addIfNew(out, it->path());
    }
}
}  // namespace

std::vector<fs::path> standardFontFolders() {
    std::vector<fs::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    // With HOME unset or empty the user's folders are left out, since joining them to an empty
    // path would look below the current directory.
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
        folders.push_back(fs::path(home) / ".fonts");
    }
    return folders;
}

std::vector<fs::path> findFontFiles(const engine::Content& content, const LogSink& log,
                                    const std::vector<fs::path>& folders) {
    std::vector<fs::path> out;
    for (auto& name : splitList(content.setting("font"))) {
        // A name that is not found is logged and the remaining names are still tried.
        if (auto path = content.fontPath(name))
            addIfNew(out, *path);
        else
            log("font file '" + name + "' named by the setting 'font' is not in " +
                (content.dir() / "fonts").string());
    }
    // Runs even when the setting named fonts, so the well-known files follow them as later
    // choices.
    addWellKnown(folders, out);
    if (out.empty())
        log("no font file found: name one with the setting 'font' (a file below fonts/) or "
            "install fonts-noto-cjk or fonts-dejavu-core; labels are not drawn");
    return out;
}

}  // namespace sdl
