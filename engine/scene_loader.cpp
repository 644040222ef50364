/*
 * Turns the JSON text of a scene into checked descriptions, and those into live objects with their
 * components. parseSceneFile reads and parses the text; parseScene then has one Checker walk the
 * object tree, throwing a LoadError at the first fault. Object paths and handler bindings are
 * gathered during that walk and compared with the scene after it, since they may point at objects
 * further on. instantiate builds the whole object tree before it makes and fills any component, so
 * a reference finds its object wherever that stands in the file.
 */
#include "engine/scene_loader.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>

#include "engine/field_codecs.h"
#include "engine/hooks.h"
#include "engine/room_data.h"
#include "engine/strict_json.h"

namespace engine {

using nlohmann::json;

namespace {

// Compares as double, before any narrowing, so that a number float cannot hold is refused: 1e39 is
// valid JSON but lies above float's largest value, about 3.4e38.
bool isFloat(const json& v) {
    return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
}

// Deeper trees than any screen needs; the loader and the frame loop walk the tree by
// recursion, so a file nested thousands deep would run them out of stack.
constexpr int kMaxDepth = 64;
// Far beyond any screen, and small enough that the window's pixel arithmetic on a sum of
// nested positions stays inside an int.
constexpr double kMaxCoordinate = 1e6;

// Serves one scene: references and bindings pile up in it, so objects() has to run before
// checkReferences().
class Checker {
  public:
    Checker(const Content& content, std::string file) : content_(content), file_(std::move(file)) {}

    [[noreturn]] void fail(const Location& at, const std::string& what) const {
        std::string msg = file_;
        if (!at.object.empty()) msg += ": object '" + at.object + "'";
        if (!at.field.empty()) msg += ", field '" + at.field + "'";
        throw LoadError(msg + ": " + what);
    }
    [[noreturn]] void fail(const std::string& object, const std::string& field,
                           const std::string& what) const {
        fail(Location{object, field}, what);
    }

    // Recursive through object, which calls back here for its children with the depth one higher.
    // An empty parentPath marks the top list.
    std::vector<ObjectDesc> objects(const json& list, const std::string& parentPath,
                                    int depth = 0) {
        const char* field = parentPath.empty() ? "objects" : "children";
        if (!list.is_array()) fail(parentPath, field, "must be an array of objects");
        // The top list has depth 0, so objects may stand on levels 0 to 63; at depth 64 an empty
        // children list still passes.
        if (depth >= kMaxDepth && !list.empty())
            fail(parentPath, field,
                 "objects nested more than " + std::to_string(kMaxDepth) + " deep");
        std::vector<ObjectDesc> out;
        std::set<std::string> names;
        for (const json& j : list) {
            ObjectDesc d = object(j, parentPath, depth);
            // Paths serve as keys later, and in the map of instantiate a second object with the
            // same path would replace the first. Objects under different parents may share a name.
            if (!names.insert(d.name).second)
                fail(d.path, "name", "two objects of the same parent share this name");
            out.push_back(std::move(d));
        }
        return out;
    }

    // A binding is met by a component of its kind anywhere in the scene; that the kind has the
    // handler was settled when the field was checked.
    void checkReferences(const std::vector<ObjectDesc>& roots) {
        std::set<std::string> kinds;
        collectPaths(roots, kinds);
        for (auto& [where, path] : objectRefs_)
            if (!paths_.count(path)) fail(where, "no object at path '" + path + "'");
        for (auto& [where, binding] : bindings_)
            if (!kinds.count(binding.kind))
                fail(where, "the scene has no component '" + binding.kind + "' to call");
    }

  private:
    ObjectDesc object(const json& j, const std::string& parentPath, int depth) {
        if (!j.is_object()) fail(parentPath, "", "an object entry must be a JSON object");
        ObjectDesc d;
        // The name is read before the other keys, whatever their order, because later messages and
        // the children's paths are built on it. A nameless child of menu is reported as menu/?.
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            fail(parentPath.empty() ? "?" : parentPath + "/?", "name", "missing or not a string");
        d.name = j["name"].get<std::string>();
        // The slash joins names into paths: an object named a/b would get the same path as a child
        // b of a.
        if (d.name.find('/') != std::string::npos) fail(d.name, "name", "must not contain '/'");
        d.path = parentPath.empty() ? d.name : parentPath + "/" + d.name;
        for (auto& [key, value] : j.items()) {
            if (key == "name")
                continue;
            else if (key == "pos")
                d.position = vec(d.path, key, value);
            else if (key == "size")
                d.size = vec(d.path, key, value);
            else if (key == "shown")
                d.shown = boolean(d.path, key, value);
            else if (key == "clip")
                d.clips = boolean(d.path, key, value);
            else if (key == "rotation")
                d.rotation = number(d.path, key, value);
            else if (key == "children")
                d.children = objects(value, d.path, depth + 1);
            else if (key == "components")
                d.components = components(d.path, value);
            else
                fail(d.path, key, "unknown key");
        }
        return d;
    }

    // Looks the kind up first, as its field specs decide which keys are allowed and how values are
    // checked. The descriptions keep pointers to the kind and its specs, which therefore have to
    // outlive them.
    std::vector<ComponentDesc> components(const std::string& path, const json& list) {
        if (!list.is_array()) fail(path, "components", "must be an array");
        std::vector<ComponentDesc> out;
        for (const json& j : list) {
            if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string())
                fail(path, "kind", "each component needs a \"kind\" string");
            std::string kindName = j["kind"];
            const platform::KindInfo* kind = platform::Registry::instance().find(kindName);
            if (!kind) fail(path, "kind", "unknown component kind '" + kindName + "'");
            ComponentDesc c{kind, {}};
            std::string where = kindName + ".";
            for (auto& [key, value] : j.items()) {
                if (key == "kind") continue;
                const platform::FieldSpec* spec = kind->field(key);
                if (!spec) fail(path, where + key, "unknown field of " + kindName);
                c.fields.push_back({spec, value});
                checkValue(path, where + key, *spec, c.fields.back().value);
            }
            // Comes after the loop because it assigns the values, which must each have passed
            // their own check by then.
            checkWithKind(path, c);
            out.push_back(std::move(c));
        }
        return out;
    }

    // Lets the kind judge its fields together, on a throwaway component; fields the file leaves
    // out keep what make gave them. Object references are skipped, since no object has been built
    // yet.
    void checkWithKind(const std::string& path, const ComponentDesc& c) {
        if (!c.kind->check) return;
        auto scratch = c.kind->make();
        for (auto& f : c.fields)
            if (!codecOf(f.spec->type).refersToObjects) assign(*scratch, f, nullptr);
        std::string problem = c.kind->check(*scratch);
        if (problem.empty()) return;
        // The kind answers with an empty string or with "field: fault". From "speed: must be
        // positive" the field is speed, and colon + 2 skips the colon and the space, so that space
        // is part of the format. Without a colon the whole answer is the fault.
        auto colon = problem.find(':');
        std::string field = colon == std::string::npos ? "" : problem.substr(0, colon);
        std::string what = colon == std::string::npos ? problem : problem.substr(colon + 2);
        fail(path, c.kind->name + "." + field, what);
    }

    // The codec's view of the loader while it checks one field's value.
    class ValueChecks : public FieldChecks {
      public:
        ValueChecks(Checker& checker, Location at, platform::FieldType type)
            : checker_(checker), at_(std::move(at)), type_(type) {}
        [[noreturn]] void wrongType() override {
            checker_.fail(at_, std::string("must be ") + codecOf(type_).typeName);
        }
        [[noreturn]] void refuse(const std::string& what) override { checker_.fail(at_, what); }
        // An empty path means no reference and passes. Any other waits for checkReferences, as its
        // target may come later in the scene.
        void objectPath(const std::string& path) override {
            if (!path.empty()) checker_.objectRefs_.push_back({at_, path});
        }
        void picture(const std::string& name) override {
            if (name.empty()) return;
            if (std::string problem = checker_.content_.pictureProblem(name); !problem.empty())
                refuse(problem);
        }
        void clip(const std::string& name) override {
            if (!name.empty() && !checker_.content_.soundPath(name))
                refuse("no sound '" + name + "' in the content's sounds folder");
        }
        // Settles what the registry can tell, then keeps the binding for checkReferences, which
        // knows whether the scene has a component of that kind.
        void handler(const platform::Binding& b) override {
            const platform::KindInfo* kind = platform::Registry::instance().find(b.kind);
            if (!kind) refuse("unknown component kind '" + b.kind + "'");
            if (!kind->hasHandler(b.handler))
                refuse(b.kind + " has no handler '" + b.handler + "'");
            checker_.bindings_.push_back({at_, b});
        }

      private:
        Checker& checker_;
        Location at_;
        platform::FieldType type_;
    };

    void checkValue(const std::string& path, const std::string& field,
                    const platform::FieldSpec& spec, json& v) {
        ValueChecks checks(*this, {path, field}, spec.type);
        codecOf(spec.type).check(v, checks);
    }

    void collectPaths(const std::vector<ObjectDesc>& list, std::set<std::string>& kinds) {
        for (auto& d : list) {
            paths_.insert(d.path);
            for (auto& c : d.components) kinds.insert(c.kind->name);
            collectPaths(d.children, kinds);
        }
    }

    platform::Vec2 vec(const std::string& path, const std::string& key, const json& v) {
        auto coordinate = [](const json& e) {
            return isFloat(e) && std::abs(e.get<double>()) <= kMaxCoordinate;
        };
        // The array and size tests come first because the coordinates may only be indexed once
        // both hold. The bounds are included: 1000000 passes, 1000001 does not.
        if (!v.is_array() || v.size() != 2 || !coordinate(v[0]) || !coordinate(v[1]))
            fail(path, key, "must be [x, y], each within -1000000..1000000");
        return {v[0].get<float>(), v[1].get<float>()};
    }
    bool boolean(const std::string& path, const std::string& key, const json& v) {
        if (!v.is_boolean()) fail(path, key, "must be true or false");
        return v.get<bool>();
    }
    float number(const std::string& path, const std::string& key, const json& v) {
        if (!isFloat(v)) fail(path, key, "must be a number");
        return v.get<float>();
    }

  public:
    // Writes a checked value into its member; object references need the built objects.
    static void assign(platform::Component& c, const FieldValue& f, const ObjectByPath& objects) {
        // Writes through the member's address without testing the value here, so a value has to
        // pass checkValue first.
        codecOf(f.spec->type).assign(f.spec->address(c), f.value, objects);
    }

  private:
    const Content& content_;
    std::string file_;
    std::set<std::string> paths_;
    std::vector<std::pair<Location, std::string>> objectRefs_;
    std::vector<std::pair<Location, platform::Binding>> bindings_;
};

// Adds an object before its children, so order follows the file: a, its child a1, then b. It holds
// pointers into the descriptions, which must stay in place while order is in use.
void build(const ObjectDesc& d, platform::Object& parent,
           std::map<std::string, platform::Object*>& byPath,
           std::vector<std::pair<platform::Object*, const ObjectDesc*>>& order) {
    auto o = std::make_shared<platform::Object>(d.name);
    o->setLocalPosition(d.position);
    o->setSize(d.size);
    o->setShown(d.shown);
    o->setClipsChildren(d.clips);
    o->setRotation(d.rotation);
    platform::Object* added = parent.addChild(o);
    byPath[d.path] = added;
    order.push_back({added, &d});
    for (auto& child : d.children) build(child, *added, byPath, order);
}

}  // namespace

SceneDesc parseScene(const Content& content, const std::string& file, const json& j) {
    // The room's controller takes its handlers from the room before any binding is checked.
    openRoom(content);
    Checker checker(content, file);
    if (!j.is_object() || !j.contains("objects"))
        checker.fail("", "", "a scene file is a JSON object with an \"objects\" array");
    // A comment is let through unread at this level only; inside an object it is an unknown key.
    for (auto& [key, value] : j.items())
        if (key != "objects" && key != "comment") checker.fail("", key, "unknown key");
    SceneDesc desc{file, checker.objects(j["objects"], "")};
    checker.checkReferences(desc.roots);
    return desc;
}

namespace {
// Names the place of a fault the way the checker does: the object's path, and the component
// and key inside it.
std::string describeScenePlace(const json& root, const JsonFault& fault) {
    std::string object, component, key = fault.key;
    const json* at = &root;
    // Follows the fault's tokens down from the root. For objects, 0, children, 2, components, 1,
    // the two object entries give a path such as menu/ok and the component entry gives its kind;
    // fault.key, when set, is added last.
    for (std::size_t i = 0; i < fault.at.size(); i++) {
        const std::string& token = fault.at[i];
        bool inList = at->is_array();
        const json* next = nullptr;
        if (at->is_object() && at->contains(token))
            next = &(*at)[token];
        else if (inList && token.find_first_not_of("0123456789") == std::string::npos &&
                 std::stoull(token) < at->size())
            next = &(*at)[std::stoull(token)];
        // The parsed tree may end above the fault; the place then names what was reached.
        if (!next) break;
        std::string list = i > 0 ? fault.at[i - 1] : "";
        at = next;
        // An index does not tell what it counts, so the token before it, the key of the list,
        // decides whether the entry is an object or a component.
        if (inList && (list == "objects" || list == "children")) {
            object += (object.empty() ? "" : "/") +
                      (at->is_object() && at->contains("name") && (*at)["name"].is_string()
                           ? (*at)["name"].get<std::string>()
                           : std::string("?"));
            component.clear();
        } else if (inList && list == "components") {
            component = at->is_object() && at->contains("kind") && (*at)["kind"].is_string()
                            ? (*at)["kind"].get<std::string>()
                            : "?";
        } else if (!inList && key.empty() && i + 1 == fault.at.size()) {
            key = token;  // a string in the list under this key
        }
    }
    std::string place;
    if (!object.empty()) place += ": object '" + object + "'";
    if (!component.empty()) place += ", component '" + component + "'";
    if (!key.empty()) place += (place.empty() ? ": key '" : ", key '") + key + "'";
    return place;
}
}  // namespace

SceneDesc parseSceneFile(const Content& content, const std::string& name) {
    auto path = content.scenePath(name);
    std::string file = "scenes/" + name + ".json";
    // A folder named like a scene opens as a stream that fails on its first read.
    if (!content.files().isFile(path)) throw LoadError(file + ": not a file");
    auto text = content.files().read(path);
    if (!text) throw LoadError(file + ": cannot be read");
    json j;
    std::optional<JsonFault> fault;
    // json::exception derives from std::exception, so its handler has to stand first or it would
    // never be reached.
    try {
        j = parseStrict(*text, fault);
    } catch (const json::exception& e) {
        throw LoadError(file + ": not valid JSON: " + e.what());
    } catch (const std::exception& e) {
        throw LoadError(file + ": cannot be read: " + e.what());
    }
    // A fault can be reported without an exception, so it is tested before j is used as a scene. j
    // still serves to turn the fault's tokens into object names.
    if (fault) throw LoadError(file + describeScenePlace(j, *fault) + ": " + fault->what);
    return parseScene(content, file, j);
}

std::vector<std::shared_ptr<platform::Component>> instantiate(const SceneDesc& desc,
                                                              platform::Object& root) {
    std::map<std::string, platform::Object*> byPath;
    std::vector<std::pair<platform::Object*, const ObjectDesc*>> order;
    for (auto& d : desc.roots) build(d, root, byPath, order);
    // at throws for an unknown path, which checkReferences has ruled out for the non-empty ones.
    // The lookup refers to the local byPath and is valid only during this call.
    ObjectByPath objectAt = [&byPath](const std::string& path) { return byPath.at(path); };
    std::vector<std::shared_ptr<platform::Component>> created;
    for (auto& [object, d] : order) {
        for (auto& cd : d->components) {
            auto c = cd.kind->make();
            Hooks::attach(*c, object, cd.kind);
            // Fields are set before addComponent, so a component already has its values when it
            // joins its object.
            for (auto& f : cd.fields) Checker::assign(*c, f, objectAt);
            object->addComponent(c);
            created.push_back(c);
        }
    }
    return created;
}

}  // namespace engine
