/*
 * Makes a strip room on disk and opens a window on a content folder, so that benchmarks can
 * measure either. The writer lays down pictures, settings and one scene, and must finish before a
 * run is built on that folder. A run keeps its saved state in memory, so nothing carries over to
 * the next one.
 */
#include "bench_room.h"

#include <SDL_image.h>
#include <sys/resource.h>

#include <fstream>
#include <stdexcept>

#include "app/engine_setup.h"
#include "app/game_kinds.h"
#include "engine/sqlite_store.h"

namespace bench {

namespace fs = std::filesystem;

namespace {
// Bands of colour so that every picture differs and does not shrink to nothing in the PNG.
void writePicture(const fs::path& file, int n) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    for (int band = 0; band < 1920; band += 40) {
        SDL_Rect r{0, band, 1080, 40};
        SDL_FillRect(
            s, &r,
            SDL_MapRGBA(s->format, (n * 37 + band) % 256, (n * 91) % 256, (band / 8) % 256, 255));
    }
    if (IMG_SavePNG(s, file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
    SDL_FreeSurface(s);
}
}  // namespace

void writeStripRoom(const fs::path& dir, int views, int pictures) {
    fs::create_directories(dir / "pictures" / "strip");
    fs::create_directories(dir / "scenes");
    std::string children;
    for (int n = 1; n <= views; n++) {
        // With four pictures, view 5 gets (5 - 1) % 4 + 1 = 1 and view 8 gets 4; with zero, each
        // view has its own.
        int drawn = pictures > 0 ? (n - 1) % pictures + 1 : n;
        std::string picture = "strip/view" + std::to_string(drawn) + ".png";
        // Only the first view to use a picture has the same number as it, so each file is written
        // once.
        if (drawn == n) writePicture(dir / "pictures" / picture, n);
        // Views start 1500 apart but are 1080 wide, so a frame lined up with one view shows no
        // other. The memory benchmark moves the strip by the same 1500.
        children += std::string(n > 1 ? ",\n" : "") + R"({"name": "View)" + std::to_string(n) +
                    R"(", "pos": [)" + std::to_string(1500 * (n - 1)) +
                    R"(, 0], "size": [1080, 1920], "components": [{"kind": "Image", "picture": ")" +
                    picture + R"("}]})";
    }
    std::ofstream(dir / "settings.json") << "{}\n";
    std::ofstream(dir / "scenes" / "strip.json")
        << R"({"objects": [{"name": "Canvas", "size": [1080, 1920], "children": [
             {"name": "Frame", "size": [1080, 1920], "clip": true, "children": [
               {"name": "PanelRooms", "size": [1080, 1920], "children": [
)" << children
        << "]}]}]}]}\n";
}

WindowRun::WindowRun(const std::string& contentDir, const std::string& scene) {
    registerGameKinds();
    sdl::WindowConfig config;
    config.contentDir = contentDir;
    // Without this, presenting would wait for the display and timings would show its refresh rate.
    config.vsync = false;
    // The engine is given this backend, so it has to exist first; the members' order in the struct
    // also destroys the engine before it.
    backend = std::make_unique<sdl::SdlBackend>(config);
    engine = std::make_unique<engine::Engine>(engine::Content(contentDir),
                                              std::make_unique<engine::MemoryStore>(), *backend);
    setUpEngine(*engine);
    std::string error;
    if (!engine->loadSceneNow(scene, &error)) throw std::runtime_error(error);
}

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes, as the function's name says; macOS gives bytes.
    return usage.ru_maxrss;
}

}  // namespace bench
