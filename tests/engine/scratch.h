#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "backends/headless/headless_backend.h"
#include "engine/engine.h"

namespace scratch {

// A folder under the system's temporary directory that is removed with this object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void writeFile(const std::filesystem::path& file, const std::string& text);
std::string readFile(const std::filesystem::path& file);

// A content folder of its own for one test: the scenes given as JSON text by name, and the
// fixture pictures and sounds copied in so that scenes may name them.
using Scenes = std::map<std::string, std::string>;

class Content {
  public:
    explicit Content(const Scenes& scenes);
    const std::filesystem::path& dir() const { return dir_.path(); }
    void addScene(const std::string& name, const std::string& json);

  private:
    TempDir dir_;
};

// A headless engine with the game's kinds registered, as the app makes one.
struct Engine {
    explicit Engine(const std::filesystem::path& contentDir,
                    std::unique_ptr<platform::Store> store = nullptr);
    headless::HeadlessBackend backend;
    engine::Engine engine;

    // Loads a scene the test relies on; a refusal fails the test.
    void load(const std::string& scene);
    void frames(int count, float dt = 1.0f / 60);
};

}  // namespace scratch

namespace platform {
// Readable positions in test failures.
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace platform
