#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "backends/sdl/sdl_backend.h"
#include "engine/engine.h"

namespace bench {

// A room for the window benchmarks: `views` full-canvas pictures on a strip in a clipping
// frame, as the game lays its views out, written below `dir` (pictures made here rather
// than kept in the repository). With `pictures` set, the views take turns with that many
// pictures (what does not decode them need not write hundreds of them).
void writeStripRoom(const std::filesystem::path& dir, int views, int pictures = 0);

// The window frontend and an engine on a content folder with `scene` loaded.
struct WindowRun {
    WindowRun(const std::string& contentDir, const std::string& scene);
    std::unique_ptr<sdl::SdlBackend> backend;
    std::unique_ptr<engine::Engine> engine;
};

long peakRssKb();

}  // namespace bench
