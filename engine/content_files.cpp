#include "engine/content_files.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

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
        text << in.rdbuf();
        if (in.bad()) return std::nullopt;
        return text.str();
    }
    std::vector<std::string> filesIn(const fs::path& folder) const override {
        std::vector<std::string> names;
        std::error_code ec;
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            names.push_back(it->path().filename().string());
        return names;
    }
};

}  // namespace

std::shared_ptr<const ContentFiles> folderFiles() {
    static auto files = std::make_shared<const FolderFiles>();
    return files;
}

}  // namespace engine
