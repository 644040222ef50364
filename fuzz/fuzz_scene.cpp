// Bytes as a scene file: the loader refuses them by name or loads them, and a loaded scene
// runs for a few frames with taps, back keys and a trip to the background, as a player's
// would.
#include <cstddef>
#include <cstdint>

#include "app/engine_setup.h"
#include "app/game_kinds.h"
#include "backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "engine/sqlite_store.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    registerGameKinds();
    fuzz::quietErrors();
    fuzz::contentCopy("scenes");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = fuzz::contentCopy("scenes");
    fuzz::writeFile(dir / "scenes" / "fuzzed.json", data, size);
    headless::HeadlessBackend backend;
    engine::Engine engine(engine::Content(dir), std::make_unique<engine::MemoryStore>(), backend);
    setUpEngine(engine);
    if (!engine.loadSceneNow("fuzzed")) return 0;
    for (int frame = 0; frame < 12; frame++) {
        engine.frame(1.0f / 10);
        // A tap on a spot that the input's own bytes choose.
        float x = static_cast<float>(data[frame % size]) * 4 - 512;
        float y = static_cast<float>(data[(frame * 7) % size]) * 7 - 900;
        engine.tapLikeAFinger({x, y});
        if (frame == 4) engine.device().backPressed = true;
        if (frame == 6) engine.setPaused(true);
        if (frame == 8) engine.setPaused(false);
    }
    return 0;
}
