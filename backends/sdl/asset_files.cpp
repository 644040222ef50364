/*
 * Answers which files and folders exist from two path sets that the constructor fills once from
 * the index, and goes to SDL's streams only for the bytes. Lookups compare paths as they are
 * spelt, so a caller has to build them as the root joined with an index line. A read of a path
 * that is not in the set ends before SDL is asked.
 */
#include "backends/sdl/asset_files.h"

#include <SDL.h>

#include <sstream>
#include <stdexcept>

namespace sdl {

namespace fs = std::filesystem;

namespace {
// Far beyond any picture or sound of the game; a larger file is refused, not read whole.
constexpr Sint64 kLargestFile = 64 << 20;
}  // namespace

std::optional<std::string> AssetFiles::readThroughSdl(const std::string& path) {
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    if (!in) return std::nullopt;
    Sint64 size = SDL_RWsize(in);
    std::optional<std::string> out;
    if (size >= 0 && size <= kLargestFile) {
        std::string data(static_cast<size_t>(size), '\0');
        // An item size of 1 makes the result a count of bytes. A short read then differs from the
        // size and gives nullopt, while an empty file gives an empty string.
        size_t got = size ? SDL_RWread(in, data.data(), 1, data.size()) : 0;
        if (got == data.size()) out = std::move(data);
    }
    SDL_RWclose(in);
    return out;
}

AssetFiles::AssetFiles(const fs::path& root, const std::string& index) {
    auto text = readThroughSdl(index);
    if (!text) throw std::runtime_error("the content index " + index + " cannot be read");
    folders_.insert(root.lexically_normal());
    // Both spellings of the root count as folders: "./content" is also found as "content".
    folders_.insert(root);
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        fs::path file = root / line;
        files_.insert(file);
        // Folders are known only through their files: with root "content", the line "a/b/c.png"
        // adds content/a/b and content/a, then stops at the root, or at the empty path when the
        // root is empty.
        for (fs::path up = file.parent_path(); !up.empty() && up != root; up = up.parent_path())
            folders_.insert(up);
    }
}

bool AssetFiles::isFolder(const fs::path& path) const {
    return folders_.count(path) > 0;
}

bool AssetFiles::isFile(const fs::path& path) const {
    return files_.count(path) > 0;
}

std::optional<std::string> AssetFiles::read(const fs::path& path) const {
    if (!isFile(path)) return std::nullopt;
    return readThroughSdl(path.string());
}

std::optional<std::string> AssetFiles::readAt(const fs::path& path, std::uint64_t offset,
                                              std::size_t count) const {
    if (!isFile(path)) return std::nullopt;
    SDL_RWops* in = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!in) return std::nullopt;
    std::optional<std::string> out;
    if (SDL_RWseek(in, static_cast<Sint64>(offset), RW_SEEK_SET) >= 0) {
        std::string bytes(count, '\0');
        size_t got = count ? SDL_RWread(in, bytes.data(), 1, count) : 0;
        // Unlike a whole read, a range that runs past the end gives the bytes there were.
        bytes.resize(got);
        out = std::move(bytes);
    }
    SDL_RWclose(in);
    return out;
}

std::vector<std::string> AssetFiles::filesIn(const fs::path& folder) const {
    std::vector<std::string> names;
    for (auto& file : files_)
        if (file.parent_path() == folder) names.push_back(file.filename().string());
    return names;
}

}  // namespace sdl
