#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/options.h"

namespace engine {
class Backend;
class Content;
class ContentFiles;
class Engine;
class SqliteStore;
struct DeviceState;
}  // namespace engine

// One run of the game, however it is started. Every way of running `escape` (headless, in a
// window, a screenshot, on a phone, in a browser) describes its platform as a Port and hands
// it to session::run, which does the rest the same way everywhere:
//
//   1. registers the component kinds (once per process),
//   2. opens the save store in the data folder (options.dataDir, else port.dataDir, else
//      defaultDataDir()),
//   3. makes the engine over options.contentDir (through port.contentFiles, if given; as
//      port.content has it, if given) with the port's backend and installs the engine
//      modules (physics),
//   4. installs the port's ad services (none: no ad ever loads),
//   5. reads the device (port.readDevice), then lets the options override it,
//   6. loads the content's start scene; a port that keeps a resume record puts the record's
//      flags back into memory then, and writes it each time the app goes to the background,
//   7. plays options.script, if one is named, through the headless runner's commands,
//   8. hands the engine to port.frameLoop, whose result is the exit status (no loop: 0).
//
// A failed step 6 or 7 ends the run with status 1 (the reason is on stderr); a script that
// cannot be read, with status 2. port.prepareStore, if given, sees the store of step 2
// before the engine takes it.
namespace session {

struct Port {
    Options options;
    // The platform's per-user folder for the save store; "" lets the session choose.
    std::string dataDir;
    // How the content's files are reached; none: plain files in options.contentDir.
    std::shared_ptr<const engine::ContentFiles> contentFiles;
    // The content of options.contentDir as the backend has already read it, which the engine
    // then shares instead of reading the folder and its settings a second time.
    const engine::Content* content = nullptr;
    // Drawing, input and sound; it must outlive the run.
    engine::Backend* backend = nullptr;
    // Device services: network, language and platform as the device reports them.
    std::function<void(engine::DeviceState&)> readDevice;
    // Ad services: gives the engine this platform's (engine::Engine::setAdServices).
    std::function<void(engine::Engine&)> installAds;
    // Set-up of the save store before the engine takes it (a browser's copy of the folder).
    std::function<void(engine::SqliteStore&)> prepareStore;
    // The frame loop; returns the exit status.
    std::function<int(engine::Engine&)> frameLoop;
    // A platform that may end the app while it is away (a phone, a browser's tab) or that the
    // player quits (a desktop) keeps the run's flags in a resume record. Headless runs and
    // tests do not: their stores hold only what their scripts write.
    bool keepsResumeRecord = false;
};

int run(const Port& port);

// A run whose frames something else drives, such as a browser calling back once a frame:
// steps 1 to 7 of run(), the engine kept until the Session ends. run() is start() followed
// by port.frameLoop. The port's backend must outlive the Session.
class Session {
  public:
    // nullptr when a step refuses, with `status` the exit status run() would give (1 or 2).
    static std::unique_ptr<Session> start(const Port& port, int& status);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    engine::Engine& engine() { return *engine_; }

  private:
    explicit Session(std::unique_ptr<engine::Engine> engine);
    std::unique_ptr<engine::Engine> engine_;
};

// The engine modules every engine of the game carries (physics); tests call it too.
void installModules(engine::Engine& engine);

// The save folder a run uses when neither the options nor the port name one.
std::string dataFolder(const Port& port);

// Writes the run's flags to the resume record now (a page being hidden, a desktop quitting).
void keepResumeRecord(engine::Engine& engine);

}  // namespace session
