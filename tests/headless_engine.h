#pragma once

#include <memory>
#include <string>

#include "app/engine_setup.h"
#include "app/game_kinds.h"
#include "backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "engine/sqlite_store.h"

// A headless engine over a content folder, made the way the app makes it: every game kind
// registered (once per test run) and the engine modules installed. Frames run on the
// simulated clock. The backend comes first so that it outlives the engine, which still
// talks to it while it shuts down.
struct HeadlessEngine {
    explicit HeadlessEngine(const std::string& contentDir,
                            std::unique_ptr<platform::Store> store = nullptr)
        : engine((registerKindsOnce(), engine::Content(contentDir)),
                 store ? std::move(store) : std::make_unique<engine::MemoryStore>(), backend) {
        setUpEngine(engine);
    }

    headless::HeadlessBackend backend;
    engine::Engine engine;

  private:
    static void registerKindsOnce() {
        static bool done = (registerGameKinds(), true);
        (void)done;
    }
};
