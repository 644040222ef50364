#include "engine/scene_loader.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>

#include "engine/strict_json.h"

namespace engine {

using nlohmann::json;
using platform::FieldType;

namespace {

// Numbers that the fields can hold as they are: an int field takes no 3000000000 and a float
// field no 1e300 (the conversion would be undefined).
bool isInt(const json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!v.is_number_integer()) return false;
    auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}
bool isFloat(const json& v) {
    return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
}

// Deeper trees than any screen needs; the loader and the frame loop walk the tree by
// recursion, so a file nested thousands deep would run them out of stack.
constexpr int kMaxDepth = 64;
// Far beyond any screen, and small enough that the window's pixel arithmetic on a sum of
// nested positions stays inside an int.
constexpr double kMaxCoordinate = 1e6;

class Checker {
public:
    Checker(const Content& content, std::string file) : content_(content), file_(std::move(file)) {}

    [[noreturn]] void fail(const std::string& object, const std::string& field,
                           const std::string& what) const {
        std::string msg = file_;
        if (!object.empty()) msg += ": object '" + object + "'";
        if (!field.empty()) msg += ", field '" + field + "'";
        throw LoadError(msg + ": " + what);
    }

    std::vector<ObjectDesc> objects(const json& list, const std::string& parentPath, int depth = 0) {
        const char* field = parentPath.empty() ? "objects" : "children";
        if (!list.is_array()) fail(parentPath, field, "must be an array of objects");
        if (depth >= kMaxDepth && !list.empty())
            fail(parentPath, field,
                 "objects nested more than " + std::to_string(kMaxDepth) + " deep");
        std::vector<ObjectDesc> out;
        std::set<std::string> names;
        for (const json& j : list) {
            ObjectDesc d = object(j, parentPath, depth);
            if (!names.insert(d.name).second)
                fail(d.path, "name", "two objects of the same parent share this name");
            out.push_back(std::move(d));
        }
        return out;
    }

    void checkReferences(const std::vector<ObjectDesc>& roots) {
        std::set<std::string> kinds;
        collectPaths(roots, kinds);
        for (auto& [where, path] : objectRefs_)
            if (!paths_.count(path))
                fail(where.first, where.second, "no object at path '" + path + "'");
        for (auto& [where, binding] : bindings_)
            if (!kinds.count(binding.kind))
                fail(where.first, where.second,
                     "the scene has no component '" + binding.kind + "' to call");
    }

private:
    ObjectDesc object(const json& j, const std::string& parentPath, int depth) {
        if (!j.is_object()) fail(parentPath, "", "an object entry must be a JSON object");
        ObjectDesc d;
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            fail(parentPath.empty() ? "?" : parentPath + "/?", "name", "missing or not a string");
        d.name = j["name"].get<std::string>();
        if (d.name.find('/') != std::string::npos) fail(d.name, "name", "must not contain '/'");
        d.path = parentPath.empty() ? d.name : parentPath + "/" + d.name;
        for (auto& [key, value] : j.items()) {
            if (key == "name") continue;
            else if (key == "pos") d.position = vec(d.path, key, value);
            else if (key == "size") d.size = vec(d.path, key, value);
            else if (key == "shown") d.shown = boolean(d.path, key, value);
            else if (key == "clip") d.clips = boolean(d.path, key, value);
            else if (key == "rotation") d.rotation = number(d.path, key, value);
            else if (key == "children") d.children = objects(value, d.path, depth + 1);
            else if (key == "components") d.components = components(d.path, value);
            else fail(d.path, key, "unknown key");
        }
        return d;
    }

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
            std::string where = kindName + "." ;
            for (auto& [key, value] : j.items()) {
                if (key == "kind") continue;
                const platform::FieldSpec* spec = kind->field(key);
                if (!spec) fail(path, where + key, "unknown field of " + kindName);
                checkValue(path, where + key, *spec, value);
                c.fields.push_back({spec, value});
            }
            checkWithKind(path, c);
            out.push_back(std::move(c));
        }
        return out;
    }

    void checkWithKind(const std::string& path, const ComponentDesc& c) {
        if (!c.kind->check) return;
        auto scratch = c.kind->make();
        for (auto& f : c.fields)
            if (f.spec->type != FieldType::Object && f.spec->type != FieldType::ObjectList)
                assignPlain(*scratch, f);
        std::string problem = c.kind->check(*scratch);
        if (problem.empty()) return;
        auto colon = problem.find(':');
        std::string field = colon == std::string::npos ? "" : problem.substr(0, colon);
        std::string what = colon == std::string::npos ? problem : problem.substr(colon + 2);
        fail(path, c.kind->name + "." + field, what);
    }

    void checkValue(const std::string& path, const std::string& field,
                    const platform::FieldSpec& spec, const json& v) {
        auto wrong = [&] {
            fail(path, field, std::string("must be ") + platform::fieldTypeName(spec.type));
        };
        auto eachString = [&](auto&& fn) {
            if (!v.is_array()) wrong();
            for (auto& e : v) {
                if (!e.is_string()) wrong();
                fn(e.get<std::string>());
            }
        };
        switch (spec.type) {
            case FieldType::Bool: if (!v.is_boolean()) wrong(); break;
            case FieldType::Int: if (!isInt(v)) wrong(); break;
            case FieldType::Float: if (!isFloat(v)) wrong(); break;
            case FieldType::String: if (!v.is_string()) wrong(); break;
            case FieldType::Object:
                if (!v.is_string()) wrong();
                objectRef(path, field, v);
                break;
            case FieldType::Picture:
                if (!v.is_string()) wrong();
                picture(path, field, v);
                break;
            case FieldType::Clip:
                if (!v.is_string()) wrong();
                clip(path, field, v);
                break;
            case FieldType::Binding:
                if (!v.is_string()) wrong();
                binding(path, field, v);
                break;
            case FieldType::IntList:
                if (!v.is_array()) wrong();
                for (auto& e : v) if (!isInt(e)) wrong();
                break;
            case FieldType::FloatList:
                if (!v.is_array()) wrong();
                for (auto& e : v) if (!isFloat(e)) wrong();
                break;
            case FieldType::StringList: eachString([](const std::string&) {}); break;
            case FieldType::ObjectList:
                eachString([&](const std::string& s) { objectRef(path, field, s); });
                break;
            case FieldType::PictureList:
                eachString([&](const std::string& s) { picture(path, field, s); });
                break;
            case FieldType::ClipList:
                eachString([&](const std::string& s) { clip(path, field, s); });
                break;
            case FieldType::Color:
                if (!v.is_array() || v.size() < 3 || v.size() > 4) wrong();
                for (auto& e : v)
                    if (!e.is_number() || e.get<double>() < 0 || e.get<double>() > 1) wrong();
                break;
        }
    }

    void objectRef(const std::string& path, const std::string& field, const std::string& ref) {
        if (ref.empty()) return;  // an unset reference
        objectRefs_.push_back({{path, field}, ref});
    }
    void picture(const std::string& path, const std::string& field, const std::string& name) {
        if (name.empty()) return;
        if (std::string problem = content_.pictureProblem(name); !problem.empty())
            fail(path, field, problem);
    }
    void clip(const std::string& path, const std::string& field, const std::string& name) {
        if (!name.empty() && !content_.soundPath(name))
            fail(path, field, "no sound '" + name + "' in the content's sounds folder");
    }
    void binding(const std::string& path, const std::string& field, const std::string& text) {
        if (text.empty()) return;
        auto dot = text.find('.');
        if (dot == std::string::npos) fail(path, field, "must be \"Kind.Handler\"");
        platform::Binding b{text.substr(0, dot), text.substr(dot + 1)};
        const platform::KindInfo* kind = platform::Registry::instance().find(b.kind);
        if (!kind) fail(path, field, "unknown component kind '" + b.kind + "'");
        if (!kind->hasHandler(b.handler))
            fail(path, field, b.kind + " has no handler '" + b.handler + "'");
        bindings_.push_back({{path, field}, b});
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
    static void assignPlain(platform::Component& c, const FieldValue& f) {
        void* at = f.spec->address(c);
        const json& v = f.value;
        switch (f.spec->type) {
            case FieldType::Bool: *static_cast<bool*>(at) = v.get<bool>(); break;
            case FieldType::Int: *static_cast<int*>(at) = v.get<int>(); break;
            case FieldType::Float: *static_cast<float*>(at) = v.get<float>(); break;
            case FieldType::String: *static_cast<std::string*>(at) = v.get<std::string>(); break;
            case FieldType::Picture:
                *static_cast<platform::Picture*>(at) = {v.get<std::string>()};
                break;
            case FieldType::Clip: *static_cast<platform::Clip*>(at) = {v.get<std::string>()}; break;
            case FieldType::Binding: {
                std::string s = v.get<std::string>();
                auto dot = s.find('.');
                *static_cast<platform::Binding*>(at) =
                    dot == std::string::npos ? platform::Binding{}
                                             : platform::Binding{s.substr(0, dot), s.substr(dot + 1)};
                break;
            }
            case FieldType::IntList: *static_cast<std::vector<int>*>(at) = v.get<std::vector<int>>(); break;
            case FieldType::FloatList:
                *static_cast<std::vector<float>*>(at) = v.get<std::vector<float>>();
                break;
            case FieldType::StringList:
                *static_cast<std::vector<std::string>*>(at) = v.get<std::vector<std::string>>();
                break;
            case FieldType::PictureList: {
                auto& out = *static_cast<std::vector<platform::Picture>*>(at);
                out.clear();
                for (auto& e : v) out.push_back({e.get<std::string>()});
                break;
            }
            case FieldType::ClipList: {
                auto& out = *static_cast<std::vector<platform::Clip>*>(at);
                out.clear();
                for (auto& e : v) out.push_back({e.get<std::string>()});
                break;
            }
            case FieldType::Color: {
                auto& c = *static_cast<platform::Color*>(at);
                c = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                     v.size() > 3 ? v[3].get<float>() : 1.0f};
                break;
            }
            case FieldType::Object:
            case FieldType::ObjectList: break;
        }
    }

private:
    const Content& content_;
    std::string file_;
    std::set<std::string> paths_;
    std::vector<std::pair<std::pair<std::string, std::string>, std::string>> objectRefs_;
    std::vector<std::pair<std::pair<std::string, std::string>, platform::Binding>> bindings_;
};

void build(const ObjectDesc& d, platform::Object& parent, std::map<std::string, platform::Object*>& byPath,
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
    Checker checker(content, file);
    if (!j.is_object() || !j.contains("objects"))
        checker.fail("", "", "a scene file is a JSON object with an \"objects\" array");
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
    for (std::size_t i = 0; i < fault.at.size(); i++) {
        const std::string& token = fault.at[i];
        bool inList = at->is_array();
        const json* next = nullptr;
        if (at->is_object() && at->contains(token))
            next = &(*at)[token];
        else if (inList && token.find_first_not_of("0123456789") == std::string::npos &&
                 std::stoull(token) < at->size())
            next = &(*at)[std::stoull(token)];
        if (!next) break;
        std::string list = i > 0 ? fault.at[i - 1] : "";
        at = next;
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
    std::error_code ec;
    // A folder named like a scene opens as a stream that fails on its first read.
    if (!std::filesystem::is_regular_file(path, ec)) throw LoadError(file + ": not a file");
    std::string text;
    try {
        text = readWholeFile(path, file);
    } catch (const std::exception& e) {
        throw LoadError(e.what());
    }
    json j;
    std::optional<JsonFault> fault;
    try {
        j = parseStrict(text, fault);
    } catch (const json::exception& e) {
        throw LoadError(file + ": not valid JSON: " + e.what());
    } catch (const std::exception& e) {
        throw LoadError(file + ": cannot be read: " + e.what());
    }
    if (fault) throw LoadError(file + describeScenePlace(j, *fault) + ": " + fault->what);
    return parseScene(content, file, j);
}

std::vector<std::shared_ptr<platform::Component>> instantiate(const SceneDesc& desc,
                                                              platform::Object& root) {
    std::map<std::string, platform::Object*> byPath;
    std::vector<std::pair<platform::Object*, const ObjectDesc*>> order;
    for (auto& d : desc.roots) build(d, root, byPath, order);
    std::vector<std::shared_ptr<platform::Component>> created;
    for (auto& [object, d] : order) {
        for (auto& cd : d->components) {
            auto c = cd.kind->make();
            c->attach(object, cd.kind);
            for (auto& f : cd.fields) {
                if (f.spec->type == FieldType::Object) {
                    auto name = f.value.get<std::string>();
                    *static_cast<platform::ObjectRef*>(f.spec->address(*c)) =
                        name.empty() ? nullptr : byPath.at(name);
                } else if (f.spec->type == FieldType::ObjectList) {
                    auto& list = *static_cast<std::vector<platform::ObjectRef>*>(f.spec->address(*c));
                    list.clear();
                    for (auto& e : f.value) {
                        auto name = e.get<std::string>();
                        list.push_back(name.empty() ? nullptr : byPath.at(name));
                    }
                } else {
                    Checker::assignPlain(*c, f);
                }
            }
            object->addComponent(c);
            created.push_back(c);
        }
    }
    return created;
}

}  // namespace engine
