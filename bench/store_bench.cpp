// The 256-flag save and load through the real store file on disk, against the same 256
// writes each committed on its own (what a store without one transaction per step would do).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>

#include "app/engine_setup.h"
#include "app/game_kinds.h"
#include "backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "game/state/flag_manager.h"
#include "game/state/persistence.h"

namespace {

namespace fs = std::filesystem;

// The fixture room with its flag store, on a store file of its own in the build folder.
struct Game {
    explicit Game(const char* fileName)
        : engine(engine::Content(FIXTURE_CONTENT_DIR), openStore(fileName), backend) {
        setUpEngine(engine);
        if (!engine.loadSceneNow("testroom")) throw std::runtime_error("no fixture room");
    }
    static std::unique_ptr<engine::SqliteStore> openStore(const char* fileName) {
        registerGameKinds();
        fs::path file = fs::path(BENCH_DATA_DIR) / fileName;
        fs::create_directories(file.parent_path());
        fs::remove(file);
        return std::make_unique<engine::SqliteStore>(
            file, [](const std::string& line) { std::cerr << line << "\n"; });
    }
    engine::SqliteStore& store() { return static_cast<engine::SqliteStore&>(engine.store()); }

    headless::HeadlessBackend backend;
    engine::Engine engine;
};

void SaveAllFlags(benchmark::State& state) {
    Game game("save.db");
    std::vector<bool>& flags = FlagManager::Instance()->flags;
    long n = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < flags.size(); i++) flags[i] = (i + n) % 3 == 0;
        n++;
        game.engine.dispatch(saveGameFlags);  // one handler step: one transaction
    }
}

void LoadAllFlags(benchmark::State& state) {
    Game game("load.db");
    game.engine.dispatch(saveGameFlags);
    for (auto _ : state) {
        game.engine.dispatch(loadGameFlags);
        benchmark::ClobberMemory();
    }
}

void SeparatelyCommittedWrites(benchmark::State& state) {
    Game game("separate.db");
    long n = 0;
    for (auto _ : state) {
        for (int i = 0; i < FlagManager::kCount; i++) {
            game.store().setInt(flagKey(i), (i + n) % 3 == 0);
            game.store().commit();
        }
        n++;
    }
}

// Disk syncs are waiting, not computing: wall-clock time is what the player feels.
BENCHMARK(SaveAllFlags)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadAllFlags)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SeparatelyCommittedWrites)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
