/*
 * Reads the command line into Options and finds the default content and save folders. parseOptions
 * walks the arguments once; the first unknown option or bad value prints the reason and the usage
 * and gives up the whole line. The content folder is searched for only when the options leave it
 * empty, while the save folder's default is left to the callers.
 */
#include "app/options.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/numbers.h"

#ifndef ESCAPE_CONTENT_DIR
// Used when the build does not define a folder; it is relative to the working folder.
#define ESCAPE_CONTENT_DIR "content"
#endif
// Where an installed `escape` finds its content, relative to the folder of the binary.
#ifndef ESCAPE_INSTALLED_CONTENT
#define ESCAPE_INSTALLED_CONTENT "../share/escape/content"
#endif

namespace {
// Accepts whole numbers from 1 up and leaves `into` untouched on failure. So "--threads 0" is
// refused: the default of one thread per core is had by leaving the option out.
bool parseCount(const std::string& s, long& into) {
    auto v = engine::parseInt(s);
    if (!v || *v < 1) return false;
    into = *v;
    return true;
}

void usage() {
    std::cerr << "usage: escape [--headless] [--script FILE] [--screenshot FILE]\n"
                 "              [--data-dir DIR] [--content DIR]\n"
                 "              [--platform android|desktop] [--lang ja|ko|en] [--offline]\n"
                 "              [--simulated-ads]\n"
                 "       escape --check [--content DIR] [--scene NAME] [--max-states N]\n"
                 "                      [--threads N]\n";
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv) {
    Options o;
    std::string number;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop does not
        // read it again as an option. With "--scene room2" at i = 1, `into` becomes "room2", i
        // becomes 2 and the loop goes on at 3. On the last argument it returns false.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        // Stays true for plain switches; only options that take a value can clear it.
        bool ok = true;
        if (arg == "--headless")
            o.headless = true;
        else if (arg == "--offline")
            o.offline = true;
        else if (arg == "--simulated-ads")
            o.simulatedAds = true;
        else if (arg == "--check")
            o.check = true;
        else if (arg == "--scene")
            ok = value(o.scene);
        else if (arg == "--max-states")
            ok = value(number) && parseCount(number, o.maxStates);
        else if (arg == "--threads")
            ok = value(number) && parseCount(number, o.threads);
        else if (arg == "--script")
            ok = value(o.script);
        else if (arg == "--data-dir")
            ok = value(o.dataDir);
        else if (arg == "--content")
            ok = value(o.contentDir);
        else if (arg == "--screenshot")
            ok = value(o.screenshot);
        else if (arg == "--platform")
            ok = value(o.platform) && (o.platform == "android" || o.platform == "desktop");
        else if (arg == "--lang")
            ok = value(o.language) &&
                 (o.language == "ja" || o.language == "ko" || o.language == "en");
        else if (arg == "--help" || arg == "-h") {
            usage();
            return std::nullopt;
        } else {
            std::cerr << "escape: unknown option " << arg << "\n";
            usage();
            return std::nullopt;
        }
        if (!ok) {
            std::cerr << "escape: bad or missing value for " << arg << "\n";
            usage();
            return std::nullopt;
        }
    }
    // Done after the loop, so "--content" counts wherever it stands on the line.
    if (o.contentDir.empty()) o.contentDir = defaultContentDir();
    return o;
}

namespace {
// A folder counts as content when it has a "scenes" folder in it. With the error code given, a
// path that cannot be examined is a plain no, not an exception.
bool isContent(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir / "scenes", ec);
}

// The folder of the running binary; empty where the system does not say.
std::filesystem::path binaryFolder() {
    std::error_code ec;
    // On Linux this link names the running binary. Where it cannot be read, the empty path makes
    // the caller skip the installed folder.
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}
}  // namespace

// A content folder in the working folder first (a developer in the project), then the one
// installed beside the binary (a package, wherever its root is), then the project's own.
std::string defaultContentDir() {
    if (isContent("content")) return "content";
    std::filesystem::path bin = binaryFolder();
    if (!bin.empty()) {
        // Folds the ".." away by text alone: /usr/bin/../share/escape/content becomes
        // /usr/share/escape/content.
        auto installed = (bin / ESCAPE_INSTALLED_CONTENT).lexically_normal();
        if (isContent(installed)) return installed.string();
    }
    // The last resort is returned unchecked, so a missing folder shows only when the content is
    // read.
    return ESCAPE_CONTENT_DIR;
}

std::string defaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the path would start at the
    // root, as "/escape". With neither variable the saves go into the working folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/escape";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/escape";
    return ".escape-data";
}
