#include "app/check.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <mutex>
#include <set>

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

// Each line once: the first engine's in the order first logged (the search may replay what
// logged it), then the other threads' lines it did not log, sorted.
std::vector<std::string> distinctLines(const std::vector<std::string>& lines,
                                       const std::set<std::string>& elsewhere) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (std::find(out.begin(), out.end(), line) == out.end()) out.push_back(line);
    for (const std::string& line : elsewhere)
        if (std::find(out.begin(), out.end(), line) == out.end()) out.push_back(line);
    return out;
}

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
        // What the other threads' engines logged, in a fixed order whatever the threads did.
        std::mutex loggedLock;
        std::set<std::string> loggedElsewhere;
        settings.engineLogged = [&](const std::vector<std::string>& lines) {
            std::lock_guard lock(loggedLock);
            loggedElsewhere.insert(lines.begin(), lines.end());
        };
        std::shared_ptr<engine::Engine> engine = checkEngine(content);
        check::Graph graph;
        std::string error;
        if (!check::search(*engine, settings, graph, error)) {
            errors << "escape: cannot check " << scene << ": " << error << "\n";
            return 2;
        }
        check::checkPuzzleNames(rules, {graph.macros.begin() + 1, graph.macros.end()});
        auto faults = check::report(graph, rules, hints ? &*hints : nullptr,
                                    distinctLines(engine->errors(), loggedElsewhere), out);
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        errors << "escape: cannot check " << scene << ": " << e.what() << "\n";
        return 2;
    }
}
