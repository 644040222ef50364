/*
 * Builds a content folder out of links to a source folder, with real copies of the scenes so that
 * changing one leaves the source as it was.
 */
#include "tests/harden/content_copy.h"

namespace harden {

namespace fs = std::filesystem;

ContentCopy::ContentCopy(const fs::path& source, const std::set<std::string>& own) {
    for (auto& entry : fs::directory_iterator(source)) {
        std::string name = entry.path().filename();
        if (name == "scenes" || own.count(name)) continue;
        fs::create_symlink(entry.path(), dir() / name);
    }
    fs::create_directories(dir() / "scenes");
    for (auto& entry : fs::directory_iterator(source / "scenes"))
        fs::copy_file(entry.path(), dir() / "scenes" / entry.path().filename());
}

// Meant for scenes and for names given in `own`, as other entries are links into the source.
void ContentCopy::write(const std::string& relative, const std::string& text) const {
    scratch::writeFile(dir() / relative, text);
}

}  // namespace harden
