/*
 * Reads a content folder's scene names and settings once, in the constructor, and answers lookups
 * by name from then on. Construction throws when the folder is missing or the settings are
 * unusable, so a finished object holds settings that are all strings. Pictures, sounds and fonts
 * are not listed up front: fileBelow checks the form of the name and then asks the file layer on
 * every call.
 */
#include "engine/content.h"

#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

#include "engine/picture_header.h"
#include "engine/strict_json.h"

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
        // A file whose stem breaks the naming rule is left out of the set, so hasScene() answers
        // false for it.
        if (safeSceneName(name)) scenes_.insert(name);
    }
    fs::path settingsFile = dir_ / "settings.json";
    std::error_code ec;
    // The settings file is optional: when both tests fail, the map stays empty. The second test
    // notices something that exists under the name without being a file.
    if (files_->isFile(settingsFile) || fs::exists(settingsFile, ec)) {
        // A folder or a device in its place reads as a stream error, not as bad JSON.
        if (!files_->isFile(settingsFile))
            throw std::runtime_error(settingsFile.string() + ": not a file");
        std::string shown = settingsFile.string();
        auto text = files_->read(settingsFile);
        if (!text) throw std::runtime_error(shown + ": cannot be read");
        nlohmann::json j;
        std::optional<JsonFault> fault;
        try {
            // Malformed JSON arrives as an exception, while a fault tied to one key comes back in
            // `fault`; both end as a runtime_error naming the file.
            j = parseStrict(*text, fault);
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(shown + ": " + e.what());
        }
        if (fault)
            throw std::runtime_error(shown + ": " +
                                     (fault->at.empty() ? "" : "in '" + fault->at[0] + "', ") +
                                     "setting '" + fault->key + "': " + fault->what);
        if (!j.is_object()) throw std::runtime_error(settingsFile.string() + ": not an object");
        for (auto& [key, value] : j.items()) {
            if (!value.is_string())
                throw std::runtime_error(settingsFile.string() + ": setting '" + key +
                                         "' is not a string");
            settings_[key] = value.get<std::string>();
        }
        // An empty start scene would open nothing at all: a blank screen that exits as if
        // the game had run.
        if (auto start = settings_.find("startScene");
            start != settings_.end() && start->second.empty())
            throw std::runtime_error(
                shown + ": setting 'startScene' is empty; it must name the scene the app opens");
    }
}

// regex_match must cover the whole name, so no dot or slash gets through to scenePath, and the
// length is 1 to 64 characters.
bool Content::safeSceneName(const std::string& name) {
    static const std::regex pattern("[A-Za-z0-9_-]{1,64}");
    return std::regex_match(name, pattern);
}

bool Content::safeRelativeName(const std::string& name) {
    static const std::regex segment("[A-Za-z0-9_][A-Za-z0-9_ .-]*");
    if (name.empty() || name.size() > 255) return false;
    size_t start = 0;
    // The comparison is <= so that a trailing slash is refused: for "a/" the second round starts
    // at 2, the size, and takes an empty segment, which the pattern rejects. "a//b" fails the same
    // way in its middle.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        // Without another slash the count is npos, which takes the rest of the name.
        std::string part = name.substr(start, slash == std::string::npos ? slash : slash - start);
        // The pattern rules out a leading dot but allows dots further on, so "a..b" needs the
        // separate test for "..".
        if (!std::regex_match(part, segment) || part.find("..") != std::string::npos) return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

// Joins the name as given, so the caller must have checked it first, as Engine::loadSceneNow does.
fs::path Content::scenePath(const std::string& name) const {
    return dir_ / "scenes" / (name + ".json");
}

std::optional<fs::path> Content::fileBelow(const char* folder, const std::string& name) const {
    // A name of the wrong form and a file that is absent give the same answer, nullopt.
    if (!safeRelativeName(name)) return std::nullopt;
    fs::path p = dir_ / folder / name;
    if (!files_->isFile(p)) return std::nullopt;
    return p;
}

std::optional<fs::path> Content::picturePath(const std::string& name) const {
    return fileBelow("pictures", name);
}
std::string Content::pictureProblem(const std::string& name) const {
    auto path = picturePath(name);
    if (!path) return "no picture '" + name + "' in the content's pictures folder";
    auto header = readPictureHeader(*files_, *path);
    if (!header) return "";  // the decoder names a file it cannot read
    std::string problem = sizeProblem(*header);
    return problem.empty() ? "" : "picture '" + name + "': " + problem;
}

std::optional<fs::path> Content::soundPath(const std::string& name) const {
    return fileBelow("sounds", name);
}
std::optional<fs::path> Content::fontPath(const std::string& name) const {
    return fileBelow("fonts", name);
}

// A key that is absent and a key set to an empty string look the same to the caller.
std::string Content::setting(const std::string& key) const {
    auto it = settings_.find(key);
    return it == settings_.end() ? std::string() : it->second;
}

}  // namespace engine
