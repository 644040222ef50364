#include "engine/strict_json.h"

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

namespace engine {

using nlohmann::json;

namespace {
// Where the parser stands: one entry per open object or list, with the key or the index of
// the member being read, so a fault can say where it lies.
struct Container {
    bool object;
    std::string key;
    std::size_t index = 0;
    // Filled for objects only; a second insert of the same key reveals the duplicate.
    std::set<std::string> keys;
};

// Leaves out the innermost container, whose member goes into the fault's key instead. For
// {"a":[{"b":1,"b":2}]} the place is "a", "0" and the key is "b", which parseStrictOrThrow()
// prints as "/a/0, key 'b'".
std::vector<std::string> placeOf(const std::vector<Container>& open) {
    std::vector<std::string> at;
    for (std::size_t i = 0; i + 1 < open.size(); i++)
        at.push_back(open[i].object ? open[i].key : std::to_string(open[i].index));
    return at;
}

// A member of a list is done: the next one has the next index.
void memberDone(std::vector<Container>& open) {
    if (!open.empty() && !open.back().object) open.back().index++;
}
}  // namespace

json parseStrict(const std::string& text, std::optional<JsonFault>& fault,
                 std::size_t maxStringBytes) {
    fault.reset();
    std::vector<Container> open;
    auto note = [&](std::string key, std::string what) {
        if (!fault) fault = JsonFault{placeOf(open), std::move(key), std::move(what)};
    };
    auto tooLong = [&](std::size_t size) {
        return "a text of " + std::to_string(size) + " bytes; at most " +
               std::to_string(maxStringBytes) + " may be used";
    };
    json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
        using E = json::parse_event_t;
        switch (event) {
            case E::object_start:
                open.push_back({true, "", 0, {}});
                break;
            case E::array_start:
                open.push_back({false, "", 0, {}});
                break;
            case E::key: {
                std::string key = parsed.get<std::string>();
                Container& holder = open.back();
                if (key.size() > maxStringBytes)
                    note(key.substr(0, 40) + "...", tooLong(key.size()));
                if (!holder.keys.insert(key).second)
                    note(key, "the key appears twice in one object");
                holder.key = std::move(key);
                break;
            }
            case E::object_end:
            case E::array_end:
                open.pop_back();
                memberDone(open);
                break;
            case E::value:
                if (parsed.is_string()) {
                    std::size_t size = parsed.get_ref<const std::string&>().size();
                    if (size > maxStringBytes)
                        note(open.empty() || !open.back().object ? "" : open.back().key,
                             tooLong(size));
                }
                memberDone(open);
                break;
        }
        return true;
    };
    // The content's tools read JSON as plain UTF-8 and stop at a byte-order mark, so the game
    // refuses it too rather than play a file its tools cannot read.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        throw json::parse_error::create(
            101, 0, "the file starts with a UTF-8 byte-order mark; save it without one", nullptr);
    return json::parse(text, watch);
}

std::string readWholeFile(const std::filesystem::path& file, const std::string& shownName) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(shownName + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file sets the fail state of `bytes`, not of `in`, so it comes back as an empty
    // string, which the parser then rejects as malformed.
    if (in.bad()) throw std::runtime_error(shownName + ": cannot be read");
    return bytes.str();
}

nlohmann::json parseStrictOrThrow(const std::string& text, const std::string& shownName) {
    std::optional<JsonFault> fault;
    nlohmann::json j;
    try {
        j = parseStrict(text, fault);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(shownName + ": " + e.what());
    }
    // Looked at only once parsing has succeeded, so a text with both a repeated key and a syntax
    // error reports the syntax error.
    if (fault) {
        std::string place;
        for (const std::string& step : fault->at) place += "/" + step;
        throw std::runtime_error(shownName + ": " + (place.empty() ? "" : place + ", ") + "key '" +
                                 fault->key + "': " + fault->what);
    }
    return j;
}

}  // namespace engine
