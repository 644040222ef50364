#include "app/check.h"

#include <iostream>
#include <memory>

#include "app/check_report.h"
#include "app/check_rules.h"
#include "app/check_search.h"
#include "app/session.h"
#include "engine/engine.h"
#include "engine/hint_lists.h"

namespace {

// Nothing is heard and nothing remembered: a search plays millions of sounds.
class SilentAudio : public engine::AudioDevice {
  public:
    void play(int, const platform::Clip&, bool, float) override {}
    void stop(int) override {}
    void setVolume(int, float) override {}
    void playOneShot(int, const platform::Clip&, float) override {}
};

class CheckBackend : public engine::Backend {
  public:
    engine::AudioDevice& audio() override { return audio_; }
    void openUrl(const std::string&) override {}

  private:
    SilentAudio audio_;
};

// An engine of the check's and the backend it talks to, which outlives it.
// No ad services: no ad covers the room, and a save goes nowhere.
struct CheckEngine {
    explicit CheckEngine(engine::Content content)
        : engine(std::move(content), std::make_unique<engine::MemoryStore>(), backend) {
        session::installModules(engine);
    }
    CheckBackend backend;
    engine::Engine engine;
};

std::shared_ptr<engine::Engine> checkEngine(const engine::Content& content) {
    auto made = std::make_shared<CheckEngine>(content);
    return std::shared_ptr<engine::Engine>(made, &made->engine);
}

}  // namespace

int runRoomCheck(const std::string& contentDir, const std::string& scene, long maxStates,
                 std::ostream& out, std::ostream& errors, int threads) {
    try {
        engine::Content content(contentDir);
        check::CheckRules rules = check::readCheckRules(content.dir(), scene);
        std::optional<std::vector<platform::Milestone>> hints;
        if (std::filesystem::exists(content.dir() / "hints" / (scene + ".json")))
            hints = engine::readHintList(content, scene);
        check::SearchSettings settings;
        settings.scene = scene;
        settings.stateLimit = maxStates;
        settings.threads = threads;
        settings.makeEngine = [content] { return checkEngine(content); };
        std::shared_ptr<engine::Engine> engine = checkEngine(content);
        check::Graph graph;
        std::string error;
        if (!check::search(*engine, settings, graph, error)) {
            errors << "escape: cannot check " << scene << ": " << error << "\n";
            return 2;
        }
        auto faults = check::report(graph, rules, hints ? &*hints : nullptr, out);
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        errors << "escape: cannot check " << scene << ": " << e.what() << "\n";
        return 2;
    }
}
