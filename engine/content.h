#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/content_files.h"

namespace engine {

// The content folder: scenes/NAME.json, pictures/, sounds/, fonts/ and settings.json.
// Names from content are looked up in what the folder holds; they are never joined to a
// path as they stand.
class Content {
  public:
    // Throws std::runtime_error when the folder or its settings file cannot be read.
    explicit Content(std::filesystem::path dir,
                     std::shared_ptr<const ContentFiles> files = folderFiles());

    const std::filesystem::path& dir() const { return dir_; }
    const ContentFiles& files() const { return *files_; }
    // A file of the content by its path below the folder ("countries.json").
    std::optional<std::string> readFile(const std::string& relative) const {
        return files_->read(dir_ / relative);
    }
    bool hasScene(const std::string& name) const { return scenes_.count(name) > 0; }
    const std::set<std::string>& sceneNames() const { return scenes_; }
    std::filesystem::path scenePath(const std::string& name) const;

    // "room/view01.png" → the file below pictures/, if it exists and the name is safe.
    std::optional<std::filesystem::path> picturePath(const std::string& name) const;
    std::optional<std::filesystem::path> soundPath(const std::string& name) const;
    // "" when the picture exists and its header states a size that can be drawn; else why
    // not, naming the picture. A file whose header cannot be read is left to the decoder.
    std::string pictureProblem(const std::string& name) const;
    std::optional<std::filesystem::path> fontPath(const std::string& name) const;

    std::string setting(const std::string& key) const;
    const std::map<std::string, std::string>& settings() const { return settings_; }

    // A relative name of plain segments: no "..", no leading "/", no backslashes.
    static bool safeRelativeName(const std::string& name);
    static bool safeSceneName(const std::string& name);

  private:
    std::optional<std::filesystem::path> fileBelow(const char* folder,
                                                   const std::string& name) const;

    std::filesystem::path dir_;
    std::shared_ptr<const ContentFiles> files_;
    std::set<std::string> scenes_;
    std::map<std::string, std::string> settings_;
};

}  // namespace engine
