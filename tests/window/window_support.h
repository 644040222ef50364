#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "backends/headless/headless_backend.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "platform/object.h"

namespace window_test {

// A component for the input tests: counts the calls of its handlers.
struct Probe : platform::Component {
    static std::map<std::string, int>& calls();
    static int lastPick;
};
void registerProbe();

// An engine without a window on the test fixtures (or another content folder).
class SceneTest : public ::testing::Test {
  protected:
    void load(const std::string& scene, const std::string& contentDir = FIXTURE_CONTENT_DIR);
    platform::Object& object(const std::string& path);

    headless::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;
};

// The window frontend on SDL's dummy video and audio drivers (no display needed), with an
// engine on the test fixtures and nothing loaded yet. ESCAPE_TEST_VIDEODRIVER names another
// video driver (x11, for a test run again on a virtual display).
class DummyWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<sdl::SdlBackend> backend;
    std::unique_ptr<engine::Engine> engine;
};

// A software renderer drawing into memory: the window frontend's painting, without a display.
class MemoryCanvas {
  public:
    MemoryCanvas(int width, int height);
    ~MemoryCanvas();
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Color pixel(int x, int y) const;

  private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

// A fresh folder below the system's temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void writeFile(const std::filesystem::path& file, const std::string& bytes);
// A one-colour PNG written through SDL_image.
void writePng(const std::filesystem::path& file, int w, int h, SDL_Color colour);

}  // namespace window_test
