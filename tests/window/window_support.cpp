/*
 * Builds what the window tests stand on: an engine over fixture content, the probe that counts
 * handler calls, a canvas in memory and files in a temporary folder. Both fixtures register the
 * game's kinds and the probe before they make an engine. SceneTest::load also loads a scene and
 * plays one frame, while DummyWindowTest::SetUp leaves loading to the test. The probe's counts are
 * static and outlive a test, so they must be cleared before they are compared: load does it, SetUp
 * does not.
 */
#include "window_support.h"

#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "app/game_kinds.h"
#include "engine/sqlite_store.h"
#include "platform/kinds.h"

namespace window_test {

std::map<std::string, int>& Probe::calls() {
    static std::map<std::string, int> calls;
    return calls;
}
// -1 means that nothing has been picked since the last SceneTest::load.
int Probe::lastPick = -1;

void registerProbe() {
    platform::Kind<Probe> kind("WindowProbe");
    // Each handler captures its own name; the pointer stays valid because it points to a string
    // literal.
    for (const char* name : {"Lower", "Upper", "Under", "Hidden", "Clipped", "SliderMoved"})
        kind.handler(name, [name](Probe&) { Probe::calls()[name]++; });
    platform::KindInfo info = kind.take();
    // Picked takes the chosen position, so it goes into the int handlers of the finished info
    // instead of the loop above.
    info.intHandlers["Picked"] = [](platform::Component&, int position) {
        Probe::calls()["Picked"]++;
        Probe::lastPick = position;
    };
    platform::Registry::instance().add(std::move(info));
}

void SceneTest::load(const std::string& scene, const std::string& contentDir) {
    registerGameKinds();
    registerProbe();
    Probe::calls().clear();
    Probe::lastPick = -1;
    engine = std::make_unique<engine::Engine>(engine::Content(contentDir),
                                              std::make_unique<engine::MemoryStore>(), backend);
    std::string error;
    // A failed ASSERT leaves only this function, so the calling test still runs on.
    ASSERT_TRUE(engine->loadSceneNow(scene, &error)) << error;
    engine->frame(1.0f / 60);
}

void DummyWindowTest::SetUp() {
    // A test that runs again on a virtual display names its driver (x11) here.
    const char* driver = std::getenv("ESCAPE_TEST_VIDEODRIVER");
    // SDL reads the driver names when it starts up, so both must be set before the backend is
    // made.
    setenv("SDL_VIDEODRIVER", driver ? driver : "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    registerGameKinds();
    registerProbe();
    sdl::WindowConfig config;
    config.contentDir = FIXTURE_CONTENT_DIR;
    config.vsync = false;
    backend = std::make_unique<sdl::SdlBackend>(config);
    engine = std::make_unique<engine::Engine>(engine::Content(FIXTURE_CONTENT_DIR),
                                              std::make_unique<engine::MemoryStore>(), *backend);
}

void DummyWindowTest::TearDown() {
    // The engine was given a reference to the backend, so it has to go first.
    engine.reset();
    backend.reset();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
}

platform::Object& SceneTest::object(const std::string& path) {
    platform::Object* o = engine->findObject(path);
    // There is no reference to return for a missing object; the exception makes gtest fail the
    // test with the path.
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
}

MemoryCanvas::MemoryCanvas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
      renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    if (!renderer_)
        throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
}

MemoryCanvas::~MemoryCanvas() {
    // The renderer draws into the surface, so it is destroyed before the surface is freed.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

// RGBA32 keeps the bytes in the order r, g, b, a on any machine. Rows are pitch bytes apart, which
// may exceed width * 4. The point must lie inside the canvas, as nothing checks it.
SDL_Color MemoryCanvas::pixel(int x, int y) const {
    auto* p = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

TempDir::TempDir() {
    std::random_device random;
    path_ =
        std::filesystem::temp_directory_path() / ("escape-window-test-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << bytes;
}

void writePng(const std::filesystem::path& file, int w, int h, SDL_Color c) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

}  // namespace window_test
