#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/content_files.h"

namespace sdl {

// Content packed as Android assets. SDL's file streams open them (for a relative path they
// read the package's assets), but nothing can list them, so what the content holds is read
// from the index that the build writes beside it (tools/content_index.cmake): one path a
// line, relative to the content root.
class AssetFiles : public engine::ContentFiles {
  public:
    // `root` is the content's folder among the assets ("" for the top); `index` is opened
    // through SDL as it stands. Throws std::runtime_error when the index cannot be read.
    AssetFiles(const std::filesystem::path& root, const std::string& index);

    bool isFolder(const std::filesystem::path& path) const override;
    bool isFile(const std::filesystem::path& path) const override;
    std::optional<std::string> read(const std::filesystem::path& path) const override;
    std::optional<std::string> readAt(const std::filesystem::path& path, std::uint64_t offset,
                                      std::size_t count) const override;
    std::vector<std::string> filesIn(const std::filesystem::path& folder) const override;

    // The whole of a file through SDL's streams; nullopt when it cannot be opened or read.
    static std::optional<std::string> readThroughSdl(const std::string& path);

  private:
    std::set<std::filesystem::path> files_;
    std::set<std::filesystem::path> folders_;
};

}  // namespace sdl
