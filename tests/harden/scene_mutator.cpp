/*
 * Makes damaged copies of one scene, each with a description, the text to load, the outcome to
 * expect and words a refusal must contain. The constructor walks the scene once and sorts the
 * places worth damaging into lists, asking the registry for the types of component fields. After
 * that next draws kinds of damage at random until one finds a place it can use. Every mutant
 * starts from a fresh copy of the scene, so damage never adds up, and the same scene and seed give
 * the same series again.
 */
#include "tests/harden/scene_mutator.h"

#include <cmath>
#include <limits>

#include "platform/kinds.h"

namespace harden {

using nlohmann::json;
using platform::FieldType;

namespace {

// The field a value of a component sets, or nullptr when the value is not a component's.
const platform::FieldSpec* fieldAt(const json& doc, json::json_pointer at) {
    if (at.empty()) return nullptr;
    // For /objects/0/components/1/picture the key is picture and the owner is the component that
    // holds it.
    std::string key = at.back();
    json::json_pointer owner = at.parent_pointer();
    // An element of a list belongs to the field holding the list: for .../pictures/2 the key
    // becomes pictures and the owner moves up one level.
    if (doc.at(owner).is_array()) {
        if (owner.empty()) return nullptr;
        key = owner.back();
        owner = owner.parent_pointer();
    }
    const json& component = doc.at(owner);
    // The kind itself may be absent or no string, as scenes that are refused on purpose are
    // mutated too.
    if (!component.is_object() || !component.contains("kind") || !component["kind"].is_string())
        return nullptr;
    const platform::KindInfo* kind =
        platform::Registry::instance().find(component["kind"].get<std::string>());
    return kind ? kind->field(key) : nullptr;
}

// Goes by the last key alone, whatever the list holds, so users of these lists must check the
// elements they rely on.
bool isObjectList(const json::json_pointer& at) {
    return !at.empty() && (at.back() == "objects" || at.back() == "children");
}

// `depth` objects, each the only child of the one before.
std::string nestedObjects(int depth) {
    // Written as text, so no JSON value of that depth is ever built. Depth 2 gives two opening
    // parts, one inside the other, then "]}" twice.
    std::string text;
    for (int i = 0; i < depth; i++) text += R"({"name": "Deep", "children": [)";
    for (int i = 0; i < depth; i++) text += "]}";
    return text;
}

// Must not occur in any scene, since deepNesting replaces the first place where it finds this
// text.
const char* const kPlaceholder = "mutant placeholder";

}  // namespace

// The scene must be an object: unknownKey counts on at least one record, and truncate on a text of
// two characters or more.
SceneMutator::SceneMutator(const json& scene, unsigned seed)
    : scene_(scene), text_(scene.dump()), random_(seed) {
    collect(scene_, json::json_pointer());
}

// Visits a node and then everything below it. One value can enter several lists: a button's onTap
// is a member, a leaf, a string, a binding and a tap.
void SceneMutator::collect(const json& node, const Pointer& at) {
    if (!at.empty()) {
        // Members are values under a key of an object. Elements of arrays are left out, because
        // deleteKey erases by key.
        if (!scene_.at(at.parent_pointer()).is_array()) members_.push_back(at);
        if (!node.is_structured()) leaves_.push_back(at);
    }
    if (node.is_number()) numbers_.push_back(at);
    // Empty strings are skipped: emptying them would change nothing, and the path, picture and
    // handler mutators need a text to start from.
    if (node.is_string() && !node.get<std::string>().empty()) {
        strings_.push_back(at);
        if (!at.empty() && at.back() == "kind") kinds_.push_back(at);
        if (const platform::FieldSpec* spec = fieldAt(scene_, at)) {
            FieldType t = spec->type;
            if (t == FieldType::Object || t == FieldType::ObjectList) objectPaths_.push_back(at);
            if (t == FieldType::Picture || t == FieldType::PictureList) pictures_.push_back(at);
            if (t == FieldType::Binding) bindings_.push_back(at);
            if (t == FieldType::Binding && at.back() == "onTap") taps_.push_back(at);
        }
    }
    if (node.is_object()) {
        records_.push_back(at);
        // Gathers handlers that take a number, as Kind.handler. A name that exists as a plain
        // handler too is left out, because intHandlerAsTap promises that its pick is refused.
        if (node.contains("kind") && node["kind"].is_string())
            if (auto* kind = platform::Registry::instance().find(node["kind"].get<std::string>()))
                for (auto& [name, fn] : kind->intHandlers)
                    if (!kind->handlers.count(name))
                        intHandlers_.push_back(kind->name + "." + name);
        for (auto& [key, value] : node.items()) collect(value, at / key);
    }
    if (node.is_array()) {
        if (isObjectList(at)) objectLists_.push_back(at);
        for (size_t i = 0; i < node.size(); i++) collect(node[i], at / i);
    }
}

// The list must not be empty, as size() - 1 would wrap around to a huge number. Callers test for
// that first, or know that the list has an entry.
const SceneMutator::Pointer& SceneMutator::pick(const std::vector<Pointer>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random_)];
}

std::string SceneMutator::pickOne(const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random_)];
}

Mutant SceneMutator::next() {
    Mutant m;
    // The range must match the cases of mutate, where 14 falls to the default. A new kind of
    // damage needs a higher bound here as well.
    std::uniform_int_distribution<int> kind(0, 14);
    // A kind with no place to work on returns false and leaves m alone. The loop still ends,
    // because truncate and emptyObjects succeed on every scene.
    while (!mutate(kind(random_), m)) {
    }
    return m;
}

bool SceneMutator::mutate(int kind, Mutant& m) {
    switch (kind) {
        case 0:
            return deleteKey(m);
        case 1:
            return changeType(m);
        case 2:
            return truncate(m);
        case 3:
            return extremeNumber(m);
        case 4:
            return emptyString(m);
        case 5:
            return dotDotObjectPath(m);
        case 6:
            return dotDotPicture(m);
        case 7:
            return deepNesting(m);
        case 8:
            return duplicateName(m);
        case 9:
            return noSuchHandler(m);
        case 10:
            return intHandlerAsTap(m);
        case 11:
            return emptyObjects(m);
        case 12:
            return unknownKind(m);
        case 13:
            return unknownKey(m);
        default:
            return swapValues(m);
    }
}

// Returns true in every case, so that a mutator can end with this call. An empty saying is found
// in any message and so asks for nothing.
bool SceneMutator::changed(json doc, const std::string& what, Expect expect, Mutant& m,
                           const std::string& saying) {
    m = {what, doc.dump(), expect, saying};
    return true;
}

// Either outcome is right, as the key may be a required one or one that can be left out.
bool SceneMutator::deleteKey(Mutant& m) {
    if (members_.empty()) return false;
    Pointer at = pick(members_);
    json doc = scene_;
    doc.at(at.parent_pointer()).erase(at.back());
    return changed(std::move(doc), "delete " + at.to_string(), Expect::Either, m);
}

bool SceneMutator::changeType(Mutant& m) {
    if (members_.empty()) return false;
    static const json kOthers[] = {nullptr, true, 7, 2.5, "text", json::array(), json::object()};
    Pointer at = pick(members_);
    json doc = scene_;
    json& value = doc.at(at);
    json other;
    // The seven values have seven different types, so at most one matches and the draw soon ends.
    // A parsed 3 counts as unsigned and the 7 here as signed, so one whole number can still
    // replace another.
    do other = kOthers[std::uniform_int_distribution<int>(0, 6)(random_)];
    while (other.type() == value.type());
    value = other;
    return changed(std::move(doc), "set " + at.to_string() + " to " + other.dump(), Expect::Either,
                   m);
}

bool SceneMutator::truncate(Mutant& m) {
    // The text ends with the scene's closing brace, and the cut always drops it, so what remains
    // is never valid JSON. For the 14 characters of {"objects":[]} the cut falls between 0 and 12,
    // where 0 gives an empty file.
    size_t cut = std::uniform_int_distribution<size_t>(0, text_.size() - 2)(random_);
    m = {"cut after " + std::to_string(cut) + " bytes", text_.substr(0, cut), Expect::Refused,
         "not valid JSON"};
    return true;
}

bool SceneMutator::extremeNumber(Mutant& m) {
    if (numbers_.empty()) return false;
    // The values sit around the edges of number types: 3.5e38 is too large for a float while 1e38
    // fits, and 3000000000 is too large for a signed 32-bit integer. NaN and infinity have no form
    // in JSON and are written as null.
    static const json kExtremes[] = {1e300,
                                     -1e300,
                                     3.5e38,
                                     -3.5e38,
                                     1e38,
                                     3000000000LL,
                                     -3000000000LL,
                                     2147483647,
                                     -2147483647 - 1,
                                     18446744073709551615ULL,
                                     -1,
                                     0,
                                     1e-320,
                                     std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity()};
    Pointer at = pick(numbers_);
    json doc = scene_;
    // The upper bound is the index of the last entry above and has to follow the list when it
    // grows.
    json extreme = kExtremes[std::uniform_int_distribution<int>(0, 14)(random_)];
    doc.at(at) = extreme;
    return changed(std::move(doc), "set " + at.to_string() + " to " + extreme.dump(),
                   Expect::Either, m);
}

bool SceneMutator::emptyString(Mutant& m) {
    if (strings_.empty()) return false;
    Pointer at = pick(strings_);
    json doc = scene_;
    doc.at(at) = "";
    return changed(std::move(doc), "empty " + at.to_string(), Expect::Either, m);
}

// The refusal must quote the path as written. From Canvas/Frame come ../Canvas/Frame,
// ./Canvas/Frame or Canvas/../Canvas/Frame.
bool SceneMutator::dotDotObjectPath(Mutant& m) {
    if (objectPaths_.empty()) return false;
    Pointer at = pick(objectPaths_);
    json doc = scene_;
    std::string path = doc.at(at);
    static const char* kForms[] = {"../", "./", "Canvas/../"};
    std::string bad = kForms[std::uniform_int_distribution<int>(0, 2)(random_)] + path;
    // Half of the time the dots go to the end, which replaces the form chosen above and is not
    // added to it: Canvas/Frame/..
    if (random_() % 2) bad = path + "/..";
    doc.at(at) = bad;
    return changed(std::move(doc), "object path " + at.to_string() + " = " + bad, Expect::Refused,
                   m, "no object at path '" + bad + "'");
}

bool SceneMutator::dotDotPicture(Mutant& m) {
    if (pictures_.empty()) return false;
    Pointer at = pick(pictures_);
    json doc = scene_;
    std::string name = doc.at(at);
    // Taken from the pictures folder, ../pictures/ leads back to the very same file, so the name
    // has to be refused for its form and not because nothing is there.
    static const char* kForms[] = {"../", "../pictures/", "/", "a/../"};
    std::string bad = kForms[std::uniform_int_distribution<int>(0, 3)(random_)] + name;
    doc.at(at) = bad;
    return changed(std::move(doc), "picture " + at.to_string() + " = " + bad, Expect::Refused, m,
                   "no picture '" + bad + "'");
}

bool SceneMutator::deepNesting(Mutant& m) {
    if (objectLists_.empty()) return false;
    Pointer at = pick(objectLists_);
    json doc = scene_;
    doc.at(at).push_back(kPlaceholder);
    std::string text = doc.dump();
    // Even the smallest depth is far beyond the 64 levels that the message names.
    int depth = std::uniform_int_distribution<int>(200, 5000)(random_);
    // The dumped form includes the quotes, so they are replaced too. Otherwise the nested objects
    // would end up inside a string.
    std::string quoted = json(kPlaceholder).dump();
    text.replace(text.find(quoted), quoted.size(), nestedObjects(depth));
    m = {std::to_string(depth) + " objects deep in " + at.to_string(), text, Expect::Refused,
         "nested more than 64 deep"};
    return true;
}

bool SceneMutator::duplicateName(Mutant& m) {
    if (objectLists_.empty()) return false;
    Pointer at = pick(objectLists_);
    json doc = scene_;
    json& list = doc.at(at);
    // Returning false makes next draw again. Only the first element is looked at, which tells a
    // list of objects from a list of something else.
    if (list.empty() || !list[0].is_object()) return false;
    size_t which = std::uniform_int_distribution<size_t>(0, list.size() - 1)(random_);
    // The copy goes into the same list as its model, so the two are siblings with one name.
    list.push_back(list[which]);
    return changed(std::move(doc), "copy of " + (at / which).to_string(), Expect::Refused, m,
                   "share this name");
}

bool SceneMutator::noSuchHandler(Mutant& m) {
    if (bindings_.empty()) return false;
    Pointer at = pick(bindings_);
    json doc = scene_;
    std::string binding = doc.at(at);
    // Keeps the component and changes only the handler: Moves.STAGE02 becomes Moves.NoSuchHandler,
    // so the refusal is about the handler. Without a dot the whole text is kept.
    std::string bad = binding.substr(0, binding.find('.')) + ".NoSuchHandler";
    doc.at(at) = bad;
    return changed(std::move(doc), at.to_string() + " = " + bad, Expect::Refused, m,
                   "has no handler 'NoSuchHandler'");
}

bool SceneMutator::intHandlerAsTap(Mutant& m) {
    if (taps_.empty() || intHandlers_.empty()) return false;
    Pointer at = pick(taps_);
    json doc = scene_;
    // The handler belongs to a component kind used in this same scene, so the number it takes is
    // the fault and not an unknown component.
    std::string bad = pickOne(intHandlers_);
    doc.at(at) = bad;
    return changed(std::move(doc), at.to_string() + " = " + bad + " (takes a number)",
                   Expect::Refused, m, "takes a number");
}

// Ignores the scene it was given. This is the one mutant that must load, and the engine has to run
// with no objects at all.
bool SceneMutator::emptyObjects(Mutant& m) {
    return changed(json{{"objects", json::array()}}, "no objects", Expect::Loads, m);
}

bool SceneMutator::unknownKind(Mutant& m) {
    if (kinds_.empty()) return false;
    Pointer at = pick(kinds_);
    json doc = scene_;
    doc.at(at) = "NoSuchKind";
    return changed(std::move(doc), at.to_string() + " = NoSuchKind", Expect::Refused, m,
                   "unknown component kind 'NoSuchKind'");
}

bool SceneMutator::unknownKey(Mutant& m) {
    // There is no test for an empty list, since the scene itself is the first record.
    Pointer at = pick(records_);
    json doc = scene_;
    // The words expected below have only a closing quote, so that a path may stand before the key
    // in the message.
    doc.at(at)["noSuchKey"] = 1;
    return changed(std::move(doc), "key noSuchKey in " + at.to_string(), Expect::Refused, m,
                   "noSuchKey'");
}

bool SceneMutator::swapValues(Mutant& m) {
    if (leaves_.size() < 2) return false;
    // Both picks can be the same place, which leaves the scene as it was; that is one reason why
    // either outcome is accepted. Leaves hold no other values, so neither can lie inside the
    // other.
    Pointer a = pick(leaves_), b = pick(leaves_);
    json doc = scene_;
    std::swap(doc.at(a), doc.at(b));
    return changed(std::move(doc), "swap " + a.to_string() + " and " + b.to_string(),
                   Expect::Either, m);
}

}  // namespace harden
