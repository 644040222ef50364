#pragma once

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/engine_setup.h"
#include "app/game_kinds.h"
#include "backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "platform/kinds.h"
#include "room/view_strip.h"
#include "state/flag_manager.h"
#include "ui/audio_manager.h"

// A headless engine with the fixture room scene "roomlogic" loaded and one frame run: every
// inventory component has started (so the pump switch has flipped once) and no sound is
// pending.
class RoomHarness {
public:
    static constexpr float kFrame = 1.0f / 60;

    RoomHarness()
        : engine_(engine::Content(FIXTURE_CONTENT_DIR), std::make_unique<engine::MemoryStore>(),
                  backend_) {
        static bool registered = (registerGameKinds(), true);
        (void)registered;
        setUpEngine(engine_);
        load("roomlogic");
    }

    void load(const std::string& scene) {
        std::string error;
        if (!engine_.loadSceneNow(scene, &error)) throw std::runtime_error(error);
        frame();
        AudioManager::journal().clear();
    }
    void frame() { engine_.frame(kFrame); }

    engine::Engine& engine() { return engine_; }
    std::vector<bool>& flags() { return FlagManager::Instance()->flags; }
    void setFlags(const std::vector<int>& on) {
        for (int f : on) flags()[f] = true;
    }

    // Calls a handler as a tap on its control would, through the kind's name.
    void call(const std::string& kind, const std::string& handler) {
        engine_.callBinding(platform::Binding{kind, handler});
    }
    void moves(const std::string& handler) { call("Moves", handler); }

    platform::Object& object(const std::string& name) {
        platform::Object* o = engine_.findObject(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    platform::Vec2 pos(const std::string& name) { return object(name).localPosition(); }
    void place(const std::string& name, platform::Vec2 p) { object(name).setLocalPosition(p); }
    // The object's own visibility, whatever its parents say.
    bool shown(const std::string& name) { return object(name).shown(); }

    // The sound numbers played since the last call, in order.
    std::vector<int> sounds() {
        std::vector<int> played = AudioManager::journal();
        AudioManager::journal().clear();
        return played;
    }

private:
    headless::HeadlessBackend backend_;
    engine::Engine engine_;
};

// Where a panel stands for a room view or a close-up cell named as in the scene's bindings.
inline platform::Vec2 roomAt(int view) { return views::roomViewPosition(view); }
inline platform::Vec2 cellAt(const std::string& name) {
    for (int k = 0; k < views::kCellCount; k++)
        if (views::cellHandler(k) == name) return views::cellPosition(k);
    throw std::runtime_error("no cell " + name);
}

namespace platform {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace platform
