/*
 * Reads a hint list from the content's JSON, checks it strictly and keeps the outcome for the
 * window. readHintList() passes each entry through milestone(), then checkEndings() looks at the
 * order of the whole list if a step names an ending; the first fault throws and nothing partial
 * comes out. On the platform side, both query functions go through one cache, which turns that
 * throw into a stored text.
 */
#include "engine/hint_lists.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/strict_json.h"

namespace engine {

namespace {

using nlohmann::json;

// The refusal texts below spell out this bound (0..255) and the next one (1000 bytes), so they
// have to change together.
constexpr int kFlagCount = 256;
// Longer than any hint a window of the phone can show; a longer one is a slip.
constexpr size_t kMaxTextBytes = 1000;

[[noreturn]] void refuse(const std::string& file, const std::string& where,
                         const std::string& why) {
    throw std::runtime_error(file + ": " + where + ": " + why);
}

// The limit counts bytes, not characters: at three UTF-8 bytes each, 333 Japanese characters fit
// and 334 do not.
std::string text(const json& j, const char* key, const std::string& file,
                 const std::string& where) {
    // The test for the key comes first because [] on a const json must not be given a missing key.
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
        refuse(file, where + "." + key, "must be a text that is not empty");
    std::string t = j[key].get<std::string>();
    if (t.size() > kMaxTextBytes) refuse(file, where + "." + key, "is longer than 1000 bytes");
    return t;
}

// The plainer line of `again`, in the three languages, or none in a list of the older form.
void againLines(const json& m, platform::Milestone& out, const std::string& file,
                const std::string& where) {
    if (!m.contains("again")) return;
    const json& again = m["again"];
    std::string at = where + ".again";
    if (!again.is_object()) refuse(file, at, "must be an object of en, ja and ko");
    for (auto& [key, value] : again.items())
        if (key != "en" && key != "ja" && key != "ko")
            refuse(file, at, "unknown field '" + key + "'");
    // Once `again` is there, all three languages are required: text() refuses a missing one.
    out.againEnglish = text(again, "en", file, at);
    out.againJapanese = text(again, "ja", file, at);
    out.againKorean = text(again, "ko", file, at);
}

// Unknown keys are refused so that a misspelt optional one, such as "endng", is reported and not
// silently dropped.
platform::Milestone milestone(const json& m, const std::string& file, const std::string& where) {
    if (!m.is_object()) refuse(file, where, "must be an object");
    static const std::set<std::string> known{"name", "flags", "ending", "en", "ja", "ko", "again"};
    for (auto& [key, value] : m.items())
        if (!known.count(key)) refuse(file, where, "unknown field '" + key + "'");
    platform::Milestone out;
    out.name = text(m, "name", file, where);
    if (!m.contains("flags") || !m["flags"].is_array())
        refuse(file, where + ".flags", "must be a list of flag numbers");
    for (const json& f : m["flags"]) {
        // The range is checked on a long long, before the value is narrowed: 4294967296 is refused
        // here, where an int could have turned it into flag 0.
        if (!f.is_number_integer() || f.get<long long>() < 0 || f.get<long long>() >= kFlagCount)
            refuse(file, where + ".flags", "flags are whole numbers 0..255");
        out.flags.push_back(f.get<int>());
    }
    // text() refuses an empty string, so an empty `ending` in the result can only mean that the
    // step names none and is shared.
    if (m.contains("ending")) out.ending = text(m, "ending", file, where);
    out.english = text(m, "en", file, where);
    out.japanese = text(m, "ja", file, where);
    out.korean = text(m, "ko", file, where);
    againLines(m, out, file, where);
    return out;
}

std::string at(size_t i) {
    return "milestones[" + std::to_string(i) + "]";
}

// A list whose steps name endings holds one chain per ending: the shared steps and that
// ending's own, closed by one way out (a step without flags) that names the ending.
void checkEndings(const std::vector<platform::Milestone>& list, const std::string& file) {
    // Ending to the index of its way out, filled as the list is walked. With steps shared, A, A
    // without flags, B, B without flags, it ends as A at 2 and B at 4.
    std::map<std::string, size_t> wayOut;
    for (size_t i = 0; i < list.size(); i++) {
        const platform::Milestone& m = list[i];
        if (m.ending.empty()) {
            if (m.flags.empty())
                refuse(file, at(i) + ".ending",
                       "a way out (no flags) names the ending it leaves for");
            // A shared step belongs to the chain of each ending, so none may follow once any chain
            // is closed. The message names the alphabetically first closed ending, as the map is
            // sorted by name.
            if (!wayOut.empty())
                refuse(file, at(i),
                       "comes after the way out to " + wayOut.begin()->first + " (" +
                           at(wayOut.begin()->second) + ")");
            continue;
        }
        // Catches a second way out for the same ending as well as a late step. Steps of other
        // endings may still follow.
        if (wayOut.count(m.ending))
            refuse(file, at(i),
                   "comes after the way out to " + m.ending + " (" + at(wayOut[m.ending]) + ")");
        if (m.flags.empty()) wayOut[m.ending] = i;
    }
    // Needs a pass of its own, since a way out may stand anywhere after the steps it closes.
    for (const platform::Milestone& m : list)
        if (!wayOut.count(m.ending) && !m.ending.empty())
            refuse(file, "milestones",
                   "ending " + m.ending + " has no way out (a step without flags)");
}

}  // namespace

std::vector<platform::Milestone> readHintList(const Content& content, const std::string& name) {
    // The name becomes part of a path, so it is checked before the path is built.
    if (!Content::safeSceneName(name))
        throw std::runtime_error("no hint list named '" + name + "'");
    std::filesystem::path path = content.dir() / "hints" / (name + ".json");
    std::string file = path.string();
    // Through the content's own files: on a phone they are packed assets, not a folder.
    if (!content.files().isFile(path)) refuse(file, "file", "no such hint list");
    auto bytes = content.files().read(path);
    if (!bytes) refuse(file, "file", "cannot be read");
    json j = parseStrictOrThrow(*bytes, file + ": file");
    if (!j.is_object()) refuse(file, "file", "must be an object");
    for (auto& [key, value] : j.items())
        if (key != "comment" && key != "milestones")
            refuse(file, "file", "unknown field '" + key + "'");
    if (!j.contains("milestones") || !j["milestones"].is_array() || j["milestones"].empty())
        refuse(file, "milestones", "must be a list of at least one milestone");
    std::vector<platform::Milestone> out;
    std::set<std::string> names;
    for (const json& m : j["milestones"]) {
        // The size before the push is the index of the entry being read.
        std::string where = at(out.size());
        out.push_back(milestone(m, file, where));
        if (!names.insert(out.back().name).second)
            refuse(file, where + ".name", "'" + out.back().name + "' names an earlier milestone");
    }
    // In a list that names no endings, a step without flags is accepted at any place.
    bool namesEndings = std::any_of(out.begin(), out.end(),
                                    [](const platform::Milestone& m) { return !m.ending.empty(); });
    if (namesEndings) checkEndings(out, file);
    return out;
}

}  // namespace engine

namespace platform {

namespace {
// Either the milestones are set, or `problem` says why they could not be read.
struct HintList {
    std::optional<std::vector<Milestone>> milestones;
    std::string problem;
};

// Read once per content folder and name, a refused list too: the window asks every frame,
// and says what is wrong once.
const HintList& hintList(const std::string& name) {
    // Entries are never erased or replaced, and a std::map does not move them, so references and
    // pointers into it stay good. It also means that a file changed while the program runs is not
    // read again.
    static std::map<std::string, HintList> lists;
    engine::Engine& e = engine::Engine::current();
    // The line break keeps folder and name apart, so that two different pairs do not run together
    // into one key.
    std::string key = e.content().dir().string() + "\n" + name;
    auto it = lists.find(key);
    if (it == lists.end()) {
        HintList list;
        try {
            list.milestones = engine::readHintList(e.content(), name);
        } catch (const std::exception& error) {
            list.problem = error.what();
            e.logError(list.problem);
        }
        it = lists.emplace(key, std::move(list)).first;
    }
    return it->second;
}
}  // namespace

// The pointer leads into the cache and is not the caller's to free. Null means the list was
// refused, and hintListProblem() gives the reason.
const std::vector<Milestone>* hintMilestones(const std::string& name) {
    const HintList& list = hintList(name);
    return list.milestones ? &*list.milestones : nullptr;
}

std::string hintListProblem(const std::string& name) {
    return hintList(name).problem;
}

}  // namespace platform
