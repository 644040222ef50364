#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content.h"
#include "platform/kinds.h"
#include "platform/object.h"

namespace engine {

// A refused scene file; the message names the file, the object and the field.
class LoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct FieldValue {
    const platform::FieldSpec* spec;
    nlohmann::json value;
};

struct ComponentDesc {
    const platform::KindInfo* kind;
    std::vector<FieldValue> fields;
};

struct ObjectDesc {
    std::string name;
    std::string path;
    platform::Vec2 position;
    platform::Vec2 size;
    bool shown = true;
    bool clips = false;
    float rotation = 0;
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
};

// A scene file read and checked in full, before anything of the current scene is touched.
struct SceneDesc {
    std::string file;
    std::vector<ObjectDesc> roots;
};

// Reads scenes/NAME.json of the content. Throws LoadError on anything it cannot use: bad
// JSON, an unknown key, component kind, field or handler, a value of the wrong type, an
// object path, picture or sound that does not exist.
SceneDesc parseSceneFile(const Content& content, const std::string& name);
SceneDesc parseScene(const Content& content, const std::string& file, const nlohmann::json& j);

// Builds the objects under `root` and returns the new components in file order (the
// engine then calls their awake).
std::vector<std::shared_ptr<platform::Component>> instantiate(const SceneDesc& desc,
                                                              platform::Object& root);

}  // namespace engine
