#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/kinds.h"
#include "platform/object.h"

namespace engine {

// Where in a scene file something stands: the object's path and the key or field.
struct Location {
    std::string object;
    std::string field;
};

// What a codec needs from the loader while it checks a value: refusal, and the checks that
// depend on the content or on the rest of the scene.
class FieldChecks {
  public:
    virtual ~FieldChecks() = default;
    // Refuses the value: "must be <the type's name>".
    [[noreturn]] virtual void wrongType() = 0;
    // Refuses the value with a reason of its own.
    [[noreturn]] virtual void refuse(const std::string& what) = 0;
    // An object path, resolved once the whole scene is read ("" is an unset reference).
    virtual void objectPath(const std::string& path) = 0;
    virtual void picture(const std::string& name) = 0;
    virtual void clip(const std::string& name) = 0;
    // A handler some component of the scene must have.
    virtual void handler(const platform::Binding& binding) = 0;
};

// Finds the object built for a path of the scene (never called with "").
using ObjectByPath = std::function<platform::Object*(const std::string& path)>;

// Everything the loader does with one field type, in one place: what the type is called in
// an error, how a JSON value is checked, and how a checked value is written into a member.
// A check may keep the value decoded for the assignment (a binding keeps its two parts), so
// that nothing is parsed twice.
struct FieldCodec {
    const char* typeName;
    void (*check)(nlohmann::json& value, FieldChecks& checks);
    void (*assign)(void* member, const nlohmann::json& value, const ObjectByPath& objects);
    // Object references resolve only once every object is built; the others can be written
    // into a scratch component for the kind's own check.
    bool refersToObjects = false;
};

const FieldCodec& codecOf(platform::FieldType type);

// "Kind.Handler"; "" is an unset binding; nullopt when there is no dot.
std::optional<platform::Binding> parseBinding(const std::string& text);

}  // namespace engine
