#include "engine/content.h"

#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

namespace engine {

namespace fs = std::filesystem;

Content::Content(fs::path dir, std::shared_ptr<const ContentFiles> files)
    : dir_(std::move(dir)), files_(std::move(files)) {
    if (!files_->isFolder(dir_))
        throw std::runtime_error("content folder not found: " + dir_.string());
    for (const std::string& file : files_->filesIn(dir_ / "scenes")) {
        fs::path entry(file);
        if (entry.extension() != ".json") continue;
        std::string name = entry.stem().string();
        if (safeSceneName(name)) scenes_.insert(name);
    }
    fs::path settingsFile = dir_ / "settings.json";
    std::error_code ec;
    if (files_->isFile(settingsFile) || fs::exists(settingsFile, ec)) {
        // A folder or a device in its place reads as a stream error, not as bad JSON.
        if (!files_->isFile(settingsFile))
            throw std::runtime_error(settingsFile.string() + ": not a file");
        auto text = files_->read(settingsFile);
        if (!text) throw std::runtime_error(settingsFile.string() + ": cannot be read");
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(*text);
        } catch (const std::exception& e) {
            throw std::runtime_error(settingsFile.string() + ": " + e.what());
        }
        if (!j.is_object()) throw std::runtime_error(settingsFile.string() + ": not an object");
        for (auto& [key, value] : j.items()) {
            if (!value.is_string())
                throw std::runtime_error(settingsFile.string() + ": setting '" + key +
                                         "' is not a string");
            settings_[key] = value.get<std::string>();
        }
    }
}

bool Content::safeSceneName(const std::string& name) {
    static const std::regex pattern("[A-Za-z0-9_-]{1,64}");
    return std::regex_match(name, pattern);
}

bool Content::safeRelativeName(const std::string& name) {
    static const std::regex segment("[A-Za-z0-9_][A-Za-z0-9_ .-]*");
    if (name.empty() || name.size() > 255) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? slash : slash - start);
        if (!std::regex_match(part, segment) || part.find("..") != std::string::npos) return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

fs::path Content::scenePath(const std::string& name) const {
    return dir_ / "scenes" / (name + ".json");
}

std::optional<fs::path> Content::fileBelow(const char* folder, const std::string& name) const {
    if (!safeRelativeName(name)) return std::nullopt;
    fs::path p = dir_ / folder / name;
    if (!files_->isFile(p)) return std::nullopt;
    return p;
}

std::optional<fs::path> Content::picturePath(const std::string& name) const {
    return fileBelow("pictures", name);
}
std::optional<fs::path> Content::soundPath(const std::string& name) const {
    return fileBelow("sounds", name);
}
std::optional<fs::path> Content::fontPath(const std::string& name) const {
    return fileBelow("fonts", name);
}

std::string Content::setting(const std::string& key) const {
    auto it = settings_.find(key);
    return it == settings_.end() ? std::string() : it->second;
}

}  // namespace engine
