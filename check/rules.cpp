/*
 * Reads what a room's content says about its endings and answers the judgement's questions about
 * it. `readCheckRules` throws at an unknown field or a wrong type, naming file and place, so a
 * slip in the file stops the check instead of changing what it judges. A room without a rules file
 * gets empty rules. Puzzle names can't be judged while reading, because the room's puzzles are not
 * known there; `checkPuzzleNames` does it later, once the caller has them.
 */
#include "check/rules.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/content.h"
#include "engine/strict_json.h"

namespace check {

namespace {

using nlohmann::json;

// The message in `flagList` spells out the range this gives, so the two must change together.
constexpr int kFlagCount = 256;

// Never returns, so callers go on as if their test had passed, and `endingName` can end on it
// without a value.
[[noreturn]] void refuse(const std::string& file, const std::string& where,
                         const std::string& why) {
    throw std::runtime_error(file + ": " + where + ": " + why);
}

void onlyKeys(const json& j, const std::vector<std::string>& keys, const std::string& file,
              const std::string& where) {
    for (auto& [key, value] : j.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            refuse(file, where, "unknown field '" + key + "'");
}

std::string text(const json& j, const char* key, const std::string& file,
                 const std::string& where) {
    // `contains` must come first: on a const json, `[]` with a key that is not there is undefined.
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
        refuse(file, where + "." + key, "must be a text that is not empty");
    return j[key].get<std::string>();
}

std::vector<int> flagList(const json& j, const std::string& file, const std::string& where) {
    if (!j.is_array()) refuse(file, where, "must be a list of flag numbers");
    std::vector<int> out;
    for (const json& f : j) {
        // The range is tested on a long long, before narrowing: 4294967297 read straight into a
        // 32-bit int could come out as 1 and pass for a flag. A number written as 3.0 is refused
        // too, as it is not an integer to the parser.
        if (!f.is_number_integer() || f.get<long long>() < 0 || f.get<long long>() >= kFlagCount)
            refuse(file, where, "flags are whole numbers 0..255");
        out.push_back(f.get<int>());
    }
    return out;
}

std::string endingName(const std::string& name, const std::string& file, const std::string& where) {
    for (const char* ending : kEndings)
        if (name == ending) return name;
    refuse(file, where, "'" + name + "' is no ending the check judges (ending1, ending2)");
}

}  // namespace

// An ending without an entry needs all the puzzles of the room, while one with an empty entry
// needs none.
std::vector<std::string> CheckRules::chainOf(const std::string& ending,
                                             const std::vector<std::string>& puzzles) const {
    auto it = chains.find(ending);
    return it == chains.end() ? puzzles : it->second;
}

// One matching entry is enough, but all its flags must be set. With whenSet 12 and 40, a state
// with 7, 12 and 40 set is accepted and one with only 12 is not; an empty whenSet holds in each
// state. `flags` must be long enough for any number `flagList` lets through.
bool CheckRules::accepts(const std::string& ending, const std::vector<bool>& flags) const {
    for (const AcceptedLoss& loss : acceptedLosses) {
        if (loss.ending != ending) continue;
        if (std::all_of(loss.whenSet.begin(), loss.whenSet.end(), [&](int f) { return flags[f]; }))
            return true;
    }
    return false;
}

CheckRules readCheckRules(const std::filesystem::path& contentDir, const std::string& scene) {
    CheckRules rules;
    // Tested before the name becomes part of a path. A name turned down here gives empty rules,
    // just as a missing file does.
    if (!engine::Content::safeSceneName(scene)) return rules;
    std::filesystem::path path = contentDir / "checks" / (scene + ".json");
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return rules;
    std::string file = path.string();
    // Kept for `checkPuzzleNames`, whose messages must name the file long after it was read.
    rules.source = file;
    if (!std::filesystem::is_regular_file(path, ec)) refuse(file, "file", "not a file");
    json j = engine::parseStrictOrThrow(engine::readWholeFile(path, file), file + ": file");
    if (!j.is_object()) refuse(file, "file", "must be an object");
    onlyKeys(j, {"comment", "chains", "acceptedLosses"}, file, "file");
    if (j.contains("chains")) {
        if (!j["chains"].is_object()) refuse(file, "chains", "must map endings to puzzles");
        for (auto& [ending, puzzles] : j["chains"].items()) {
            endingName(ending, file, "chains." + ending);
            if (!puzzles.is_array()) refuse(file, "chains." + ending, "must be a list");
            rules.chains[ending];  // an empty chain is a chain: no puzzle on the way
            for (const json& p : puzzles) {
                if (!p.is_string()) refuse(file, "chains." + ending, "puzzles are kind names");
                rules.chains[ending].push_back(p.get<std::string>());
            }
        }
    }
    if (j.contains("acceptedLosses")) {
        if (!j["acceptedLosses"].is_array()) refuse(file, "acceptedLosses", "must be a list");
        int n = 0;
        for (const json& loss : j["acceptedLosses"]) {
            // Counts from 0 in the order of the file, so a fault in the second entry is reported
            // at acceptedLosses[1].
            std::string where = "acceptedLosses[" + std::to_string(n++) + "]";
            if (!loss.is_object()) refuse(file, where, "must be an object");
            onlyKeys(loss, {"ending", "why", "whenSet"}, file, where);
            if (!loss.contains("whenSet")) refuse(file, where + ".whenSet", "is missing");
            std::string ending =
                endingName(text(loss, "ending", file, where), file, where + ".ending");
            if (ending == kNeverLost)
                refuse(file, where + ".ending",
                       std::string(kNeverLost) + " may never be lost: no loss of it is accepted");
            // `why` is not used in deciding, yet it must be there and not be empty: a loss can't
            // be accepted without a reason written down.
            rules.acceptedLosses.push_back({ending, text(loss, "why", file, where),
                                            flagList(loss["whenSet"], file, where + ".whenSet")});
        }
    }
    return rules;
}

// Throws at the first name the room does not have. Without this a misspelt puzzle would match none
// of those taken away, and its part of the chain would go unjudged. Endings without an entry need
// no test, since they fall back on the room's own list.
void checkPuzzleNames(const CheckRules& rules, const std::vector<std::string>& roomPuzzles) {
    for (const auto& [ending, chain] : rules.chains)
        for (const std::string& puzzle : chain)
            if (std::find(roomPuzzles.begin(), roomPuzzles.end(), puzzle) == roomPuzzles.end()) {
                std::string known;
                for (const std::string& p : roomPuzzles) known += (known.empty() ? "" : ", ") + p;
                refuse(rules.source, "chains." + ending,
                       "no puzzle named '" + puzzle +
                           "' in the room (its puzzles: " + (known.empty() ? "none" : known) + ")");
            }
}

}  // namespace check
