/*
 * Loads countries.json into a checked list and serves it to the platform's country lookups. The
 * entries are taken in file order: checkEntry tests one against the content and the code before
 * it, then NameOwners compares its names with those already taken. The first problem ends the
 * reading and empties the list, so a caller gets either the whole list or nothing. countries()
 * keeps the outcome for each folder, and findCountry searches what it returns.
 */
#include "engine/country_list.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/strict_json.h"

namespace engine {

namespace {
bool isCode(const std::string& code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

// Longer than any country's name in any language; the picker draws each name in one row.
constexpr std::size_t kMaxNameBytes = 256;

// " Japan" passes; "Japan", a lone blank and a name after two blanks do not.
bool isDisplayName(const std::string& name) {
    return name.size() >= 2 && name[0] == ' ' && name[1] != ' ';
}

// A translated name is optional; where there is none the English one is shown.
std::string readTranslation(const nlohmann::json& j, const char* key, const platform::Country& c,
                            std::string& out) {
    if (!j.contains(key)) {
        // The English name copied here is later claimed as this language's name too, so it must
        // not match another country's translation.
        out = c.name;
        return "";
    }
    if (!j[key].is_string()) return c.code + ": \"" + key + "\" must be a string";
    out = j[key];
    if (!isDisplayName(out)) return c.code + ": the name must be one blank, then the name";
    return "";
}

std::string checkEntry(const Content& content, const nlohmann::json& j, const std::string& previous,
                       platform::Country& out) {
    // The order matters: contains() comes before each lookup because operator[] on a const json
    // must not be given a missing key.
    if (!j.is_object() || !j.contains("code") || !j["code"].is_string() || !j.contains("name") ||
        !j["name"].is_string() || !j.contains("flag") || !j["flag"].is_string())
        return "each country needs the strings \"code\", \"name\" and \"flag\"";
    // The two empty strings are the translated names, which the loop below fills in.
    out = {j["code"], j["name"], "", "", {j["flag"]}};
    if (!isCode(out.code)) return "'" + out.code + "' is not a two-letter code";
    // Strict ordering also catches duplicates, as an equal code is refused. Before the first entry
    // `previous` is empty, which sorts ahead of any code.
    if (out.code <= previous) return "'" + out.code + "' is out of order after '" + previous + "'";
    if (!isDisplayName(out.name)) return out.code + ": the name must be one blank, then the name";
    if (out.name.size() > kMaxNameBytes)
        return out.code + ": the name is " + std::to_string(out.name.size()) +
               " bytes long; at most " + std::to_string(kMaxNameBytes) + " may be used";
    // Runs after the English name has passed its checks, because that name is what a missing
    // translation falls back on.
    for (auto [key, name] : {std::pair{"ja", &out.nameJa}, std::pair{"ko", &out.nameKo}})
        if (std::string problem = readTranslation(j, key, out, *name); !problem.empty())
            return problem;
    if (std::string problem = content.pictureProblem(out.flag.name); !problem.empty())
        return out.code + ": " + problem;
    return "";
}
// The consent screen decides by the country behind the name it shows, so within a language no
// two countries may share a name.
struct NameOwners {
    // One map per language, in the order of `names` below: English, Japanese, Korean. Each leads
    // from a display name to the code that owns it.
    std::map<std::string, std::string> byName[3];
    std::string claim(const platform::Country& c) {
        const std::string* names[3] = {&c.name, &c.nameJa, &c.nameKo};
        for (int lang = 0; lang < 3; lang++) {
            // emplace leaves an existing entry as it is, so on a clash `it` still holds the first
            // owner and the message can name both countries.
            auto [it, fresh] = byName[lang].emplace(*names[lang], c.code);
            if (!fresh) return "'" + *names[lang] + "' names both " + it->second + " and " + c.code;
        }
        return "";
    }
};
}  // namespace

std::string readCountryList(const Content& content, std::vector<platform::Country>& out) {
    out.clear();
    auto text = content.readFile("countries.json");
    if (!text) return "countries.json: cannot be read";
    nlohmann::json j;
    std::optional<JsonFault> fault;
    try {
        j = parseStrict(*text, fault);
    } catch (const nlohmann::json::exception& e) {
        return std::string("countries.json: ") + e.what();
    } catch (const std::exception& e) {
        // Errors other than JSON ones are returned with their own text, without the file name in
        // front.
        return e.what();
    }
    if (fault) {
        std::string place;
        // Joins the steps into one path: "a" and "b" become "/a/b".
        for (const std::string& step : fault->at) place += "/" + step;
        return "countries.json: " + (place.empty() ? "" : place + ", ") + "key '" + fault->key +
               "': " + fault->what;
    }
    if (!j.is_object() || !j.contains("countries") || !j["countries"].is_array())
        return "countries.json: needs a \"countries\" list";
    std::string previous;
    NameOwners owners;
    for (const auto& entry : j["countries"]) {
        platform::Country country;
        std::string problem = checkEntry(content, entry, previous, country);
        if (problem.empty()) problem = owners.claim(country);
        if (!problem.empty()) {
            // Drops the countries accepted so far, so that a refused file does not leave half a
            // list behind.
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
    // A map does not move its elements when others are added, so the references returned for one
    // folder stay valid when another is read.
    static std::map<std::string, std::vector<Country>> byFolder;
    engine::Engine& e = engine::Engine::current();
    std::string folder = e.content().dir().string();
    auto found = byFolder.find(folder);
    if (found != byFolder.end()) return found->second;
    // The entry is made before the reading and stays even when the file is refused. The list is
    // then empty, the error is logged once, and later calls do not read the file again.
    std::vector<Country>& list = byFolder[folder];
    std::string problem = engine::readCountryList(e.content(), list);
    if (!problem.empty()) e.logError(problem);
    return list;
}

// The pointer leads into the kept list, so it stays valid; a code that is not listed gives null.
const Country* findCountry(const std::string& code) {
    for (const Country& c : countries())
        if (c.code == code) return &c;
    return nullptr;
}

}  // namespace platform
