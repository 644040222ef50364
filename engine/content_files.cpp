/*
 * Reads content files, with an implementation for ordinary folders built on std::filesystem and
 * file streams. Problems come back as false, nullopt or a shorter list, since the filesystem
 * queries use the error_code forms that do not throw for them. The base class builds readAt on
 * read(), so an implementation overrides it only where it can fetch a part directly.
 */
#include "engine/content_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ContentFiles::readAt(const fs::path& path, std::uint64_t offset,
                                                std::size_t count) const {
    auto whole = read(path);
    if (!whole) return std::nullopt;
    // An offset at or past the end gives an empty string, not nullopt. The test also keeps substr
    // from throwing, which it does for an offset beyond the size.
    if (offset >= whole->size()) return std::string();
    return whole->substr(static_cast<std::size_t>(offset), count);
}

namespace {

class FolderFiles : public ContentFiles {
  public:
    bool isFolder(const fs::path& path) const override {
        std::error_code ec;
        return fs::is_directory(path, ec);
    }
    bool isFile(const fs::path& path) const override {
        std::error_code ec;
        return fs::is_regular_file(path, ec);
    }
    std::optional<std::string> read(const fs::path& path) const override {
        // A folder or a device opens as a stream that fails on its first read.
        if (!isFile(path)) return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        // For an empty file this sets the fail bit on `text`, not on `in`, so the result is an
        // empty string and not nullopt.
        text << in.rdbuf();
        if (in.bad()) return std::nullopt;
        return text.str();
    }
    std::optional<std::string> readAt(const fs::path& path, std::uint64_t offset,
                                      std::size_t count) const override {
        if (!isFile(path)) return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::string bytes(count, '\0');
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(bytes.data(), static_cast<std::streamsize>(count));
        // A read that meets the end of the file fails the stream, and gcount tells what arrived: 4
        // bytes asked for at offset 8 of a 10-byte file give 2.
        bytes.resize(in ? count
                        : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        return bytes;
    }
    std::vector<std::string> filesIn(const fs::path& folder) const override {
        std::vector<std::string> names;
        std::error_code ec;
        // increment(ec) reports an error through ec where ++ would throw. A folder that cannot be
        // opened gives an empty list.
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            names.push_back(it->path().filename().string());
        return names;
    }
};

}  // namespace

std::shared_ptr<const ContentFiles> folderFiles() {
    // One shared instance serves all callers; it is const and has no state of its own.
    static auto files = std::make_shared<const FolderFiles>();
    return files;
}

}  // namespace engine
