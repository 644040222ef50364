#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"
#include "platform/component.h"
#include "tests/headless_engine.h"

namespace platform {
// Readable positions in failure messages.
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace platform

// A headless engine on the test fixtures; no sound played before the test counts.
class UiEngine : public HeadlessEngine {
  public:
    explicit UiEngine(std::unique_ptr<platform::Store> store = nullptr)
        : HeadlessEngine(FIXTURE_CONTENT_DIR, std::move(store)) {
        AudioManager::journal().clear();
    }

    bool load(const std::string& scene) { return engine.loadSceneNow(scene); }
    void frames(int n) {
        for (int i = 0; i < n; i++) engine.frame(kDt);
    }
    // Frames for `seconds` of simulated time (whole frames, the last may overshoot).
    void runFor(float seconds) { frames(static_cast<int>(seconds / kDt + 0.999f)); }
    // A control bound to Kind.Handler tapped.
    void tap(const std::string& kind, const std::string& handler) {
        engine.callBinding({kind, handler});
    }
    platform::Object& object(const std::string& path) {
        platform::Object* o = engine.findObject(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    platform::Vec2 pos(const std::string& path) { return object(path).localPosition(); }
    std::vector<bool>& flags() { return FlagManager::Instance()->flags; }
    int errorsWith(const std::string& text) const {
        int n = 0;
        for (const auto& e : engine.errors()) n += e.find(text) != std::string::npos;
        return n;
    }
    std::vector<headless::RecordingAudio::Event> audio(const std::string& what) {
        std::vector<headless::RecordingAudio::Event> out;
        for (const auto& e : backend.recordingAudio().events())
            if (e.what == what) out.push_back(e);
        return out;
    }

    static constexpr float kDt = 1.0f / 60;
};
