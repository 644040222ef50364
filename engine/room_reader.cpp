/*
 * Turns a parsed room file into a platform::Room and throws at the first fault, naming the file,
 * the place and the reason. read() takes the sections in a fixed order: the strip and the flags
 * come first because later sections are checked against them. Small helpers check the shape of a
 * value (keys, whole, text, list), others its meaning within the room (flag, view, knownKind). The
 * sets of listed flags and handler names are not emptied by read(), so each file needs a reader of
 * its own.
 */
#include "engine/room_reader.h"

#include <regex>
#include <sstream>
#include <stdexcept>

#include "platform/kinds.h"

namespace engine {

namespace {
// The flag store's size: a room may name any of its flags and no other.
constexpr int kStoreFlags = 256;
// Also the limit for the close-ups of one item in strip().
constexpr int kMaxViews = 1000;
constexpr int kMaxSound = 999;

// The kinds that must name an item. A new kind of that sort has to be added to both sets:
// kFlagKinds decides whether it is accepted, this one whether its item is read.
const std::set<std::string> kItemFlagKinds{"taken", "selected", "usedUp", "variant"};
const std::set<std::string> kFlagKinds{"taken",      "selected",   "usedUp",
                                       "variant",    "spot",       "treeRequest",
                                       "treePlayed", "pumpSwitch", "leftForEnding"};

std::string at(const std::string& where, size_t i) {
    return where + "[" + std::to_string(i) + "]";
}

// The strip's own handlers (STAGE01.., ITEM1_1..) are the views': a rule may not take them.
bool stripHandler(const std::string& name) {
    static const std::regex pattern("STAGE[0-9]+|ITEM[0-9]+_[0-9]+");
    return std::regex_match(name, pattern);
}
}  // namespace

// Does not return, so the code after a failed check relies on the check having passed and needs no
// else.
void RoomReader::refuse(const std::string& where, const std::string& why) const {
    throw std::runtime_error(file_ + ": " + where + ": " + why);
}

// Unknown fields are looked for before missing ones, so a misspelt required field is reported
// under the spelling the file has. Only the presence of fields is checked; their types are left to
// the readers of each field.
void RoomReader::keys(const json& j, const std::string& where, const std::set<std::string>& known,
                      const std::set<std::string>& required) const {
    if (!j.is_object()) refuse(where, "must be an object");
    for (auto& [key, value] : j.items())
        if (!known.count(key)) refuse(where, "unknown field '" + key + "'");
    for (const std::string& key : required)
        if (!j.contains(key)) refuse(where + "." + key, "is missing");
}

int RoomReader::whole(const json& j, const std::string& key, const std::string& where, int lo,
                      int hi) const {
    if (!j.contains(key)) refuse(where + "." + key, "is missing");
    const json& v = j[key];
    // The value is compared as a long long before it is narrowed, so 5000000000 is refused instead
    // of wrapping into the range. A number written as 3.0 is refused too, as JSON for a
    // floating-point value.
    if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
        refuse(where + "." + key,
               "must be a whole number " + std::to_string(lo) + ".." + std::to_string(hi));
    return v.get<int>();
}

std::string RoomReader::text(const json& j, const std::string& key,
                             const std::string& where) const {
    if (!j.contains(key)) refuse(where + "." + key, "is missing");
    const json& v = j[key];
    if (!v.is_string() || v.get<std::string>().empty())
        refuse(where + "." + key, "must be a text that is not empty");
    return v.get<std::string>();
}

// Returns a reference into the document, valid only as long as `j` lives. The elements are not
// checked, and an empty list passes.
const nlohmann::json& RoomReader::list(const json& j, const std::string& key,
                                       const std::string& where) const {
    if (!j.contains(key)) refuse(where + "." + key, "is missing");
    const json& v = j[key];
    if (!v.is_array()) refuse(where + "." + key, "must be a list");
    return v;
}

// Takes the JSON value itself, so that fields, list elements and the numbers inside rule texts
// pass through the same check. It works only after flags() has filled listed_; before that every
// number would be refused.
int RoomReader::flag(const json& f, const std::string& where) const {
    if (!f.is_number_integer() || f.get<long long>() < 0 || f.get<long long>() >= kStoreFlags)
        refuse(where, "a flag is a whole number 0..255, the store's size");
    int n = f.get<int>();
    if (!listed_.count(n))
        refuse(where, "flag " + std::to_string(n) + " is not in the room's flags");
    return n;
}

// Views count from 1. On a strip of 8 views, 1 and 8 pass while 0 and 9 are refused. The strip
// must have been read before.
int RoomReader::view(int number, const std::string& where) const {
    if (number < 1 || number > room_.strip.views)
        refuse(where, "view " + std::to_string(number) + " is off the strip (1.." +
                          std::to_string(room_.strip.views) + ")");
    return number;
}

platform::Room RoomReader::read(const json& j) {
    room_ = {};
    room_.file = file_;
    keys(j, "file",
         {"comment", "controller", "scene", "strip", "flags", "navigation", "items", "endings",
          "boxes", "pump", "trees", "hides"},
         {"controller", "strip", "flags", "navigation", "items", "endings"});
    room_.controller = text(j, "controller", "file");
    knownKind(room_.controller, "controller");
    if (j.contains("scene")) room_.scene = text(j, "scene", "file");
    // The order matters: flag() needs the list that flags() fills, and view() and the close-up
    // check need the strip. The direct j["strip"] relies on keys() above, since looking up a
    // missing key in a const object is undefined.
    strip(j["strip"]);
    flags(list(j, "flags", "file"));
    rules(j, "navigation", room_.navigation);
    rules(j, "items", room_.items);
    endings(list(j, "endings", "file"));
    // The sections from here on may be absent; the room then keeps the default values it was reset
    // to.
    if (j.contains("boxes")) boxes(list(j, "boxes", "file"));
    if (j.contains("pump")) pump(j["pump"]);
    if (j.contains("trees")) trees(j["trees"]);
    if (j.contains("hides")) hides(j["hides"]);
    return room_;
}

void RoomReader::strip(const json& j) {
    keys(j, "strip", {"views", "cellsPerItem", "stride"}, {"views", "cellsPerItem", "stride"});
    room_.strip.views = whole(j, "views", "strip", 1, kMaxViews);
    for (size_t i = 0; i < list(j, "cellsPerItem", "strip").size(); i++) {
        const json& c = j["cellsPerItem"][i];
        if (!c.is_number_integer() || c.get<long long>() < 1 || c.get<long long>() > kMaxViews)
            refuse(at("strip.cellsPerItem", i), "must be a whole number of close-ups, 1 or more");
        // An item's number is its position here plus 1: {3, 2} gives item 1 three close-ups and
        // item 2 two. An empty list is accepted, and then any "cell" effect is refused.
        room_.strip.cellsPerItem.push_back(c.get<int>());
    }
    if (!j["stride"].is_number() || j["stride"].get<double>() <= 0)
        refuse("strip.stride", "must be a distance above 0");
    room_.strip.stride = j["stride"].get<float>();
}

void RoomReader::flags(const json& j) {
    for (size_t i = 0; i < j.size(); i++) {
        std::string where = at("flags", i);
        keys(j[i], where, {"flag", "name", "kind", "item", "variant"}, {"flag", "name", "kind"});
        platform::RoomFlag f;
        f.flag = whole(j[i], "flag", where, 0, kStoreFlags - 1);
        f.name = text(j[i], "name", where);
        f.kind = text(j[i], "kind", where);
        if (!kFlagKinds.count(f.kind)) refuse(where + ".kind", "unknown kind '" + f.kind + "'");
        // `item` is required for these kinds only, and `variant` for one of them. On other kinds
        // the two fields are allowed by keys() but not copied.
        if (kItemFlagKinds.count(f.kind)) f.item = whole(j[i], "item", where, 1, kStoreFlags);
        if (f.kind == "variant") f.variant = whole(j[i], "variant", where, 1, kStoreFlags);
        // insert() both records the flag for later checks and reports a repeat, by returning false
        // in `second`.
        if (!listed_.insert(f.flag).second)
            refuse(where + ".flag", "flag " + std::to_string(f.flag) + " is listed twice");
        room_.flags.push_back(f);
    }
}

// Serves both rule tables; `key` picks the table and starts the place named in messages, such as
// navigation[0].rows[2].when[1], where positions count from 0.
void RoomReader::rules(const json& j, const std::string& key,
                       std::vector<platform::RoomRule>& out) {
    const json& table = list(j, key, "file");
    for (size_t i = 0; i < table.size(); i++) {
        std::string where = at(key, i);
        keys(table[i], where, {"handler", "rows"}, {"handler", "rows"});
        platform::RoomRule rule{text(table[i], "handler", where), {}};
        handlerName(rule.handler, where + ".handler");
        const json& rows = list(table[i], "rows", where);
        for (size_t r = 0; r < rows.size(); r++)
            rule.rows.push_back(row(rows[r], at(where + ".rows", r)));
        out.push_back(std::move(rule));
    }
}

// One set of names serves navigation, items and endings, so a handler used in one of them cannot
// appear again in another.
void RoomReader::handlerName(const std::string& handler, const std::string& where) {
    if (stripHandler(handler)) refuse(where, "'" + handler + "' is a handler of the strip's views");
    if (!handlers_.insert(handler).second) refuse(where, "'" + handler + "' is named twice");
}

// Tests and effects keep the order of the file. Either list may be empty, but both must be there.
platform::RoomRow RoomReader::row(const json& j, const std::string& where) const {
    keys(j, where, {"when", "then"}, {"when", "then"});
    platform::RoomRow row;
    const json& when = list(j, "when", where);
    for (size_t i = 0; i < when.size(); i++)
        row.when.push_back(test(when[i], at(where + ".when", i)));
    const json& then = list(j, "then", where);
    for (size_t i = 0; i < then.size(); i++)
        row.then.push_back(effect(then[i], at(where + ".then", i)));
    return row;
}

// "on 79" or "off 79".
platform::RoomFlagTest RoomReader::test(const json& j, const std::string& where) const {
    std::string word;
    long long number = -1;
    std::istringstream in(j.is_string() ? j.get<std::string>() : "");
    // Reading on to the end of the text makes sure nothing follows the number: "on 79" passes, "on
    // 79 x" and "on 79.5" do not. A value that is no text was turned into an empty one above and
    // fails here as well.
    if (!(in >> word >> number) || !(in >> std::ws).eof() || (word != "on" && word != "off"))
        refuse(where, "a test is \"on FLAG\" or \"off FLAG\"");
    // The number is wrapped as JSON again so that flag() checks its range and that the room lists
    // it.
    return {flag(json(number), where), word == "on"};
}

// "set F", "clear F", "sound N", "view V" or "cell ITEM LOOK".
platform::RoomEffect RoomReader::effect(const json& j, const std::string& where) const {
    using Kind = platform::RoomEffectKind;
    static const std::map<std::string, Kind> kinds{{"set", Kind::Set},
                                                   {"clear", Kind::Clear},
                                                   {"sound", Kind::Sound},
                                                   {"view", Kind::View},
                                                   {"cell", Kind::Cell}};
    std::string word;
    std::istringstream in(j.is_string() ? j.get<std::string>() : "");
    in >> word;
    // An entry that is no text, or is blank, leaves `word` empty and is refused here as an unknown
    // effect.
    auto kind = kinds.find(word);
    if (kind == kinds.end()) refuse(where, "unknown effect '" + word + "'");
    long long a = 0, b = 0;
    bool two = kind->second == Kind::Cell;
    // The second number is read only for "cell". For the others it would be left over, so "set 5
    // 6" is refused by the test for the end of the text.
    if (!(in >> a) || (two && !(in >> b)) || !(in >> std::ws).eof())
        refuse(where, "'" + word + "' takes " + (two ? "an item and its look" : "one number"));
    switch (kind->second) {
        case Kind::Set:
        case Kind::Clear:
            return {kind->second, flag(json(a), where)};
        case Kind::Sound:
            if (a < 0 || a > kMaxSound) refuse(where, "a sound is a number 0..999");
            return {Kind::Sound, static_cast<int>(a)};
        case Kind::View:
            // A number outside 0..1000 becomes 0, which view() refuses. This is done before
            // narrowing to int, where 4294967297 could otherwise turn into view 1.
            return {Kind::View, view(a < 0 || a > kMaxViews ? 0 : static_cast<int>(a), where)};
        case Kind::Cell:
            break;
    }
    const std::vector<int>& groups = room_.strip.cellsPerItem;
    // The item is checked before its look, because groups[a - 1] may be read only once `a` is
    // known to be in range.
    if (a < 1 || a > static_cast<long long>(groups.size()) || b < 1 || b > groups[a - 1])
        refuse(where,
               "close-up " + std::to_string(a) + " " + std::to_string(b) + " is not on the strip");
    // The pair is stored as one index over the close-ups of all items, counted from 0: with {3, 2,
    // 4}, "cell 2 1" becomes 3.
    return {Kind::Cell, room_.strip.cellIndex(static_cast<int>(a), static_cast<int>(b))};
}

void RoomReader::endings(const json& j) {
    for (size_t i = 0; i < j.size(); i++) {
        std::string where = at("endings", i);
        keys(j[i], where, {"handler", "scene", "flag"}, {"handler", "scene", "flag"});
        // The braces evaluate their parts from left to right, so faults are reported in the order
        // handler, scene, flag.
        platform::RoomEnding e{text(j[i], "handler", where), text(j[i], "scene", where),
                               flag(j[i]["flag"], where + ".flag")};
        handlerName(e.handler, where + ".handler");
        room_.endings.push_back(e);
    }
}

// successView is checked twice: whole() makes sure it is a whole number of modest size, then
// view() holds it to this room's strip. The 0 that whole() lets through is refused by view(),
// whose message names the range. Two boxes of one kind are both kept, and Room::box finds the
// first.
void RoomReader::boxes(const json& j) {
    for (size_t i = 0; i < j.size(); i++) {
        std::string where = at("boxes", i);
        keys(j[i], where, {"kind", "enablingFlag", "successView"},
             {"kind", "enablingFlag", "successView"});
        platform::RoomBox b{
            text(j[i], "kind", where), flag(j[i]["enablingFlag"], where + ".enablingFlag"),
            view(whole(j[i], "successView", where, 0, kMaxViews), where + ".successView")};
        knownKind(b.kind, where + ".kind");
        room_.boxes.push_back(b);
    }
}

void RoomReader::pump(const json& j) {
    keys(j, "pump", {"solvedView", "switchFlag"}, {"solvedView", "switchFlag"});
    room_.pump.solvedView = view(whole(j, "solvedView", "pump", 0, kMaxViews), "pump.solvedView");
    room_.pump.switchFlag = flag(j["switchFlag"], "pump.switchFlag");
}

// The final view is shared by all tree kinds, while each kind brings its own pair of flags.
void RoomReader::trees(const json& j) {
    keys(j, "trees", {"finalView", "kinds"}, {"finalView", "kinds"});
    room_.treeFinalView = view(whole(j, "finalView", "trees", 0, kMaxViews), "trees.finalView");
    const json& kinds = list(j, "kinds", "trees");
    for (size_t i = 0; i < kinds.size(); i++) {
        std::string where = at("trees.kinds", i);
        keys(kinds[i], where, {"kind", "requestFlag", "playedFlag"},
             {"kind", "requestFlag", "playedFlag"});
        platform::RoomTree t{text(kinds[i], "kind", where),
                             flag(kinds[i]["requestFlag"], where + ".requestFlag"),
                             flag(kinds[i]["playedFlag"], where + ".playedFlag")};
        knownKind(t.kind, where + ".kind");
        room_.trees.push_back(t);
    }
}

void RoomReader::hides(const json& j) {
    if (!j.is_object()) refuse("hides", "must be an object of kinds");
    for (auto& [kindName, table] : j.items()) {
        std::string base = "hides." + kindName;
        // Must come before the lookup below: it refuses an unregistered kind, so `kind` is not
        // null where its fields are looked up.
        knownKind(kindName, base);
        const platform::KindInfo* kind = platform::Registry::instance().find(kindName);
        if (!table.is_array()) refuse(base, "must be a list");
        for (size_t i = 0; i < table.size(); i++) {
            std::string where = at(base, i);
            keys(table[i], where, {"whenAllSet", "hide"}, {"whenAllSet", "hide"});
            platform::RoomHide hide;
            const json& when = list(table[i], "whenAllSet", where);
            for (size_t w = 0; w < when.size(); w++)
                hide.whenAllSet.push_back(flag(when[w], at(where + ".whenAllSet", w)));
            const json& names = list(table[i], "hide", where);
            for (size_t n = 0; n < names.size(); n++) {
                std::string name = names[n].is_string() ? names[n].get<std::string>() : "";
                const platform::FieldSpec* field = kind->field(name);
                // Only a field the kind declares with the Object type may be hidden, so a misspelt
                // name is refused while reading instead of being passed on.
                if (!field || field->type != platform::FieldType::Object)
                    refuse(at(where + ".hide", n),
                           kindName + " has no picture field '" + name + "'");
                hide.hide.push_back(name);
            }
            // The entry for a kind is made by its first row, so a kind with an empty list gets
            // none in room_.hides.
            room_.hides[kindName].push_back(hide);
        }
    }
}

// Asks the registry as it stands at this moment, so the kinds a room names must be registered
// before the room is read.
void RoomReader::knownKind(const std::string& kind, const std::string& where) const {
    if (!platform::Registry::instance().find(kind)) refuse(where, "unknown kind '" + kind + "'");
}

}  // namespace engine
