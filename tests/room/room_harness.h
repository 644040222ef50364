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
#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"
#include "platform/kinds.h"
#include "tests/room/game_room.h"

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

    // Loads the scene and runs its first frame; returns the sounds played while it started.
    std::vector<int> load(const std::string& scene) {
        AudioManager::journal().clear();
        std::string error;
        if (!engine_.loadSceneNow(scene, &error)) throw std::runtime_error(error);
        frame();
        return sounds();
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

// Where a panel stands for a room view or a close-up cell, written out from the layout
// rather than taken from the game's own helpers, so that a wrong stride or cell order shows.
inline platform::Vec2 roomAt(int view) {
    return {-1500.0f * (view - 1), 0};
}

// The close-up cells in strip order, as many for each item as the room's data says (three for
// items 1 to 8, five for 9, seven for 10).
inline const std::vector<std::string>& cellNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        const std::vector<int>& perGroup = gameRoom().strip.cellsPerItem;
        for (int group = 1; group <= static_cast<int>(perGroup.size()); group++)
            for (int j = 1; j <= perGroup[group - 1]; j++)
                all.push_back("ITEM" + std::to_string(group) + "_" + std::to_string(j));
        return all;
    }();
    return names;
}

inline platform::Vec2 cellAt(const std::string& name) {
    const std::vector<std::string>& names = cellNames();
    for (size_t k = 0; k < names.size(); k++)
        if (names[k] == name) return {1500.0f * k, 0};
    throw std::runtime_error("no cell " + name);
}

namespace platform {
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace platform
