#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/engine_setup.h"
#include "backends/headless/headless_backend.h"
#include "engine/engine.h"

// Whether each scene of a content loads ("loads") or why it is refused, one headless engine
// at a time; content served by a port's files must give what the folder gives.
inline std::map<std::string, std::string> loadEveryScene(const engine::Content& content) {
    headless::HeadlessBackend backend;
    engine::Engine engine(content, std::make_unique<engine::MemoryStore>(), backend);
    setUpEngine(engine);
    std::map<std::string, std::string> outcome;
    for (const std::string& scene : content.sceneNames()) {
        std::string error;
        outcome[scene] = engine.loadSceneNow(scene, &error) ? "loads" : error;
    }
    return outcome;
}
