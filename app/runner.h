#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {
class Object;
}
namespace engine {
class Engine;
}

// Plays a scenario script against an engine: one command per line, '#' starts a comment.
// Output of print commands goes to `out`; a failing command stops the script with its line
// number and the reason.
class ScenarioRunner {
  public:
    using Args = std::vector<std::string>;
    // Returns "" on success, else why the command failed.
    using Command = std::function<std::string(const Args& args)>;

    ScenarioRunner(engine::Engine& engine, std::ostream& out);

    // `verb` is one word ("tap") or two ("print flag"); two-word commands take precedence.
    void addCommand(const std::string& verb, Command command);
    // Runs the script; returns false after printing the failing line.
    bool run(std::istream& script, std::ostream& errors);
    std::string runLine(const std::string& line);

    engine::Engine& engine() { return engine_; }
    std::ostream& out() { return out_; }
    float frameDuration() const { return dt_; }
    void runFrames(long count);
    void runFor(double seconds);

  private:
    void addCoreCommands();
    struct Tappable {
        platform::Object* control;
        platform::Vec2 point;
    };
    std::optional<Tappable> tappable(const std::string& handler, std::string& why);

    engine::Engine& engine_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    float dt_ = 1.0f / 60;
};

// Commands that read and write game state (flags and the like); it adds the groups below.
void addGameCommands(ScenarioRunner& runner);
void addSoundCommands(ScenarioRunner& runner);   // app/sound_commands.cpp
void addScreenCommands(ScenarioRunner& runner);  // app/screen_commands.cpp
void addAdsCommands(ScenarioRunner& runner);     // app/ads_commands.cpp
