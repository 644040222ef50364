#include "check/room_check.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <set>

#include "check/report.h"
#include "check/rules.h"
#include "check/search.h"
#include "engine/engine.h"
#include "engine/hint_lists.h"
#include "platform/hints.h"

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
    CheckEngine(engine::Content content, const std::function<void(engine::Engine&)>& install)
        : engine(std::move(content), std::make_unique<engine::MemoryStore>(), backend) {
        if (install) install(engine);
    }
    CheckBackend backend;
    engine::Engine engine;
};

std::shared_ptr<engine::Engine> checkEngine(const engine::Content& content,
                                            const std::function<void(engine::Engine&)>& install) {
    auto made = std::make_shared<CheckEngine>(content, install);
    return std::shared_ptr<engine::Engine>(made, &made->engine);
}

// The room's own hint window, asked which milestone it points at: the flags it reads are the
// room's.
const platform::HintFollower* hintFollower(engine::Engine& engine) {
    for (platform::Component* c : engine.liveComponents())
        if (auto* follower = dynamic_cast<const platform::HintFollower*>(c)) return follower;
    return nullptr;
}

}  // namespace

namespace check {

int runRoomCheck(const RoomCheckRun& run, std::ostream& out, std::ostream& errors) {
    const std::string& scene = run.scene;
    try {
        engine::Content content(run.contentDir);
        CheckRules rules = readCheckRules(content.dir(), scene);
        std::optional<std::vector<platform::Milestone>> hints;
        if (std::filesystem::exists(content.dir() / "hints" / (scene + ".json")))
            hints = engine::readHintList(content, scene);
        SearchSettings settings;
        settings.scene = scene;
        settings.stateLimit = run.maxStates;
        settings.threads = run.threads;
        settings.makeEngine = [content, &run] { return checkEngine(content, run.installModules); };
        // What the other threads' engines logged, in a fixed order whatever the threads did.
        std::mutex loggedLock;
        std::set<std::string> loggedElsewhere;
        settings.engineLogged = [&](const std::vector<std::string>& lines) {
            std::lock_guard lock(loggedLock);
            loggedElsewhere.insert(lines.begin(), lines.end());
        };
        std::shared_ptr<engine::Engine> engine = checkEngine(content, run.installModules);
        Graph graph;
        std::string error;
        if (!search(*engine, settings, graph, error)) {
            errors << "escape: cannot check " << scene << ": " << error << "\n";
            return 2;
        }
        checkPuzzleNames(rules, {graph.macros.begin() + 1, graph.macros.end()});
        const platform::HintFollower* follower = hintFollower(*engine);
        if (hints && !follower) {
            errors << "escape: cannot check " << scene << ": hints/" << scene
                   << ".json lists hints, but the scene shows none\n";
            return 2;
        }
        HintShown hintShown = [follower](const std::vector<platform::Milestone>& list,
                                         const std::vector<bool>& flags) {
            return follower->milestoneShown(list, flags);
        };
        auto faults = report(graph, rules, hints ? &*hints : nullptr, hintShown,
                             distinctLines(engine->errors(), loggedElsewhere), out);
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        errors << "escape: cannot check " << scene << ": " << e.what() << "\n";
        return 2;
    }
}

}  // namespace check
