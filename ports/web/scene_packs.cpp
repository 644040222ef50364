/*
 * Maps scenes to packs from the page's list, then, asked before each frame, either loads the scene
 * the engine holds or tells the caller to wait for its pack.
 */
#include "ports/web/scene_packs.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>

#include "engine/engine.h"

namespace web {

namespace {
// clang-format off
// "scene pack" lines, one a scene.
EM_JS(char*, pagePackScenes, (), {
    var lines = "";
    if (typeof site !== "undefined")
        site.packs.forEach(function(p) { p.scenes.forEach(function(s) { lines += s + " " + p.name + "\n"; }); });
    return stringToNewUTF8(lines);
});
// clang-format on
}  // namespace

void ScenePacks::readFromPage() {
    char* text = pagePackScenes();
    std::istringstream lines(text);
    std::free(text);
    std::string scene, pack;
    while (lines >> scene >> pack) packOfScene_[scene] = pack;
}

bool ScenePacks::letHeldSceneIn(engine::Engine& engine) {
    const auto& held = engine.heldScene();
    if (!held) return true;
    auto pack = packOfScene_.find(*held);
    // A scene listed in no pack does not wait; it loads at once.
    if (pack != packOfScene_.end() && !arrived_.count(pack->second)) {
        if (!waiting_) EM_ASM({ Module.showPackWait(UTF8ToString($0)); }, pack->second.c_str());
        waiting_ = true;
        return false;
    }
    if (waiting_) EM_ASM({ Module.hidePackWait(); });
    waiting_ = false;
    // Copied first, since `held` may refer to the very value that clearHeldScene() empties, and
    // loadSceneNow() still needs the name.
    std::string scene = *held;
    engine.clearHeldScene();
    engine.loadSceneNow(scene);
    return true;
}

}  // namespace web
