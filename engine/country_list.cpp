#include "engine/country_list.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace engine {

namespace {
bool isCode(const std::string& code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

bool isDisplayName(const std::string& name) {
    return name.size() >= 2 && name[0] == ' ' && name[1] != ' ';
}

std::string checkEntry(const Content& content, const nlohmann::json& j, const std::string& previous,
                       platform::Country& out) {
    if (!j.is_object() || !j.contains("code") || !j["code"].is_string() || !j.contains("name") ||
        !j["name"].is_string() || !j.contains("flag") || !j["flag"].is_string())
        return "each country needs the strings \"code\", \"name\" and \"flag\"";
    out = {j["code"], j["name"], {j["flag"]}};
    if (!isCode(out.code)) return "'" + out.code + "' is not a two-letter code";
    if (out.code <= previous) return "'" + out.code + "' is out of order after '" + previous + "'";
    if (!isDisplayName(out.name)) return out.code + ": the name must be one blank, then the name";
    if (!content.picturePath(out.flag.name))
        return out.code + ": no picture '" + out.flag.name + "'";
    return "";
}
}  // namespace

std::string readCountryList(const Content& content, std::vector<platform::Country>& out) {
    out.clear();
    auto text = content.readFile("countries.json");
    if (!text) return "countries.json: cannot be read";
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        return std::string("countries.json: ") + e.what();
    }
    if (!j.is_object() || !j.contains("countries") || !j["countries"].is_array())
        return "countries.json: needs a \"countries\" list";
    std::string previous;
    for (const auto& entry : j["countries"]) {
        platform::Country country;
        std::string problem = checkEntry(content, entry, previous, country);
        if (!problem.empty()) {
            out.clear();
            return "countries.json: " + problem;
        }
        previous = country.code;
        out.push_back(std::move(country));
    }
    return "";
}

}  // namespace engine

namespace platform {

// Read once per content folder and kept: the list is the same for the whole run.
const std::vector<Country>& countries() {
    static std::map<std::string, std::vector<Country>> byFolder;
    engine::Engine& e = engine::Engine::current();
    std::string folder = e.content().dir().string();
    auto found = byFolder.find(folder);
    if (found != byFolder.end()) return found->second;
    std::vector<Country>& list = byFolder[folder];
    std::string problem = engine::readCountryList(e.content(), list);
    if (!problem.empty()) e.logError(problem);
    return list;
}

const Country* findCountry(const std::string& code) {
    for (const Country& c : countries())
        if (c.code == code) return &c;
    return nullptr;
}

}  // namespace platform
