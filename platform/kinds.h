#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace platform {

// Names of content files, checked when a scene loads.
struct Picture {
    std::string name;  // empty: no picture
};
struct Clip {
    std::string name;  // empty: no clip
};
// A control's binding to a handler: the component kind and the handler name.
struct Binding {
    std::string kind;
    std::string handler;
    bool empty() const { return handler.empty(); }
};

enum class FieldType {
    Bool,
    Int,
    Float,
    String,
    Object,
    Picture,
    Clip,
    Binding,
    IntList,
    FloatList,
    StringList,
    ObjectList,
    PictureList,
    ClipList,
    Color,
};
const char* fieldTypeName(FieldType type);

template <class M>
constexpr FieldType fieldTypeOf() {
    if constexpr (std::is_same_v<M, bool>)
        return FieldType::Bool;
    else if constexpr (std::is_same_v<M, int>)
        return FieldType::Int;
    else if constexpr (std::is_same_v<M, float>)
        return FieldType::Float;
    else if constexpr (std::is_same_v<M, std::string>)
        return FieldType::String;
    else if constexpr (std::is_same_v<M, ObjectRef>)
        return FieldType::Object;
    else if constexpr (std::is_same_v<M, Picture>)
        return FieldType::Picture;
    else if constexpr (std::is_same_v<M, Clip>)
        return FieldType::Clip;
    else if constexpr (std::is_same_v<M, Binding>)
        return FieldType::Binding;
    else if constexpr (std::is_same_v<M, std::vector<int>>)
        return FieldType::IntList;
    else if constexpr (std::is_same_v<M, std::vector<float>>)
        return FieldType::FloatList;
    else if constexpr (std::is_same_v<M, std::vector<std::string>>)
        return FieldType::StringList;
    else if constexpr (std::is_same_v<M, std::vector<ObjectRef>>)
        return FieldType::ObjectList;
    else if constexpr (std::is_same_v<M, std::vector<Picture>>)
        return FieldType::PictureList;
    else if constexpr (std::is_same_v<M, std::vector<Clip>>)
        return FieldType::ClipList;
    else if constexpr (std::is_same_v<M, Color>)
        return FieldType::Color;
    else
        static_assert(sizeof(M) == 0, "unsupported field type");
}

struct FieldSpec {
    std::string name;
    FieldType type;
    std::function<void*(Component&)> address;
};

// What the engine knows of one component kind: how to make it, the fields content may set
// and the handlers content and delayed calls may reach by name.
struct KindInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Component>()> make;
    std::vector<FieldSpec> fields;
    std::map<std::string, std::function<void(Component&)>> handlers;
    std::map<std::string, std::function<void(Component&, int)>> intHandlers;
    std::map<std::string, std::function<void(Component&, float)>> floatHandlers;
    // Checks a component whose fields are set; returns "" or "field: what is wrong".
    std::function<std::string(Component&)> check;
    // Whether the kind has a per-frame update or a GUI pass of its own: a frame calls only
    // those that do. A kind described by hand is taken to have both.
    bool updates = true;
    bool drawsGui = true;

    const FieldSpec* field(const std::string& fieldName) const;
    bool hasHandler(const std::string& handler) const;
};

class Registry {
  public:
    static Registry& instance();
    void add(KindInfo info);  // a second definition of a name replaces the first
    const KindInfo* find(const std::string& name) const;
    const KindInfo* find(std::type_index type) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, std::unique_ptr<KindInfo>> byName_;
};

// Builder used once per component type:
//   registerKind(Kind<Moves>("Moves").field("PanelRooms", &Moves::PanelRooms)
//                                   .handler("STAGE01", [](Moves& m) { m.showRoom(1); }));
template <class T>
class Kind {
  public:
    explicit Kind(std::string name) {
        info_.name = std::move(name);
        info_.type = typeid(T);
        info_.make = [] { return std::make_shared<T>(); };
        info_.updates = overrides<decltype(&T::update)>();
        info_.drawsGui = overrides<decltype(&T::onGui)>();
    }

    template <class M>
    Kind& field(const std::string& name, M T::*member) {
        info_.fields.push_back({name, fieldTypeOf<M>(), [member](Component& c) -> void* {
                                    return &(static_cast<T&>(c).*member);
                                }});
        return *this;
    }
    Kind& handler(const std::string& name, void (T::*method)()) {
        info_.handlers[name] = [method](Component& c) { (static_cast<T&>(c).*method)(); };
        return *this;
    }
    Kind& handler(const std::string& name, std::function<void(T&)> fn) {
        info_.handlers[name] = [fn](Component& c) { fn(static_cast<T&>(c)); };
        return *this;
    }
    Kind& intHandler(const std::string& name, void (T::*method)(int)) {
        info_.intHandlers[name] = [method](Component& c, int v) {
            (static_cast<T&>(c).*method)(v);
        };
        return *this;
    }
    Kind& floatHandler(const std::string& name, void (T::*method)(float)) {
        info_.floatHandlers[name] = [method](Component& c, float v) {
            (static_cast<T&>(c).*method)(v);
        };
        return *this;
    }
    Kind& check(std::function<std::string(const T&)> fn) {
        info_.check = [fn](Component& c) { return fn(static_cast<const T&>(c)); };
        return *this;
    }
    KindInfo take() { return std::move(info_); }

  private:
    // `&T::update` has Component's type unless T, or a base between, declares its own.
    template <class Member>
    static constexpr bool overrides() {
        return !std::is_same_v<Member, void (Component::*)()>;
    }

    KindInfo info_;
};

template <class T>
void registerKind(Kind<T> kind) {
    Registry::instance().add(kind.take());
}

template <class T>
const std::string& kindNameOf() {
    static const std::string unknown = "?";
    const KindInfo* info = Registry::instance().find(typeid(T));
    return info ? info->name : unknown;
}

// Calls a registered handler of `component` by name; false when the kind has no such handler.
bool callHandler(Component& component, const std::string& handler);
bool callHandler(Component& component, const std::string& handler, int argument);

}  // namespace platform
