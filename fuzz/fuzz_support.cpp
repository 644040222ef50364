/*
 * Gives the fuzz targets a scratch folder of links into the game's content and writes input bytes
 * there; the process id in its name keeps parallel runs apart.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <fstream>
#include <iostream>

namespace fuzz {

namespace fs = std::filesystem;

const fs::path& contentCopy(const std::string& own) {
    // Built on the first call, so `own` in later calls has no effect.
    static const fs::path dir = [&] {
        fs::path d = fs::temp_directory_path() / ("escape-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        for (const auto& entry : fs::directory_iterator(GAME_CONTENT_DIR)) {
            std::string name = entry.path().filename().string();
            // A link under this name would make writeFile write through it into the game's own
            // content.
            if (name == own) continue;
            if (name == "scenes") {
                fs::create_directories(d / name);  // the scenes the target loads are its own
                continue;
            }
            fs::create_symlink(entry.path(), d / name);
        }
        return d;
    }();
    return dir;
}

void writeFile(const fs::path& file, const uint8_t* data, size_t size) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void quietErrors() {
    std::cerr.rdbuf(nullptr);
}

}  // namespace fuzz
