#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// How the content's files are reached. On a desktop they are plain files in a folder; in an
// Android package they are assets, which only SDL's file streams can open and which cannot
// be listed, so the port brings its own.
class ContentFiles {
  public:
    virtual ~ContentFiles() = default;
    virtual bool isFolder(const std::filesystem::path& path) const = 0;
    virtual bool isFile(const std::filesystem::path& path) const = 0;
    // The whole file; nullopt when it cannot be read.
    virtual std::optional<std::string> read(const std::filesystem::path& path) const = 0;
    // `count` bytes from `offset` (fewer where the file ends), so that a header is read
    // without the whole file; nullopt when the file cannot be read.
    virtual std::optional<std::string> readAt(const std::filesystem::path& path,
                                              std::uint64_t offset, std::size_t count) const;
    // The names of what a folder holds directly (a folder named like a file is listed too, so
    // that it is refused by its name rather than missed).
    virtual std::vector<std::string> filesIn(const std::filesystem::path& folder) const = 0;
};

// Plain files through std::filesystem.
std::shared_ptr<const ContentFiles> folderFiles();

}  // namespace engine
