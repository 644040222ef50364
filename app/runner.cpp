/*
 * Plays scenario scripts: each line is cut into words, matched to a verb in the command table, and
 * the text the command returns decides whether the script goes on. The constructor registers the
 * core commands, and other groups add theirs through addCommand before the script runs. Commands
 * that pass time do so in whole frames of dt_ seconds. Commands that aim at a control share one
 * search, which accepts a control only if a hit test at its visible point finds that same control.
 */
#include "app/runner.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/engine.h"
#include "engine/numbers.h"
#include "platform/widgets.h"

namespace {
// Any run of spaces or tabs separates words, and there is no quoting, so an argument cannot
// contain a space. A blank line gives an empty list.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

using engine::readNumber;

// One line runs at most this many frames (about half an hour of play at 60 frames a
// second), so that a typing slip such as "frames 1e12" stops with a message, not a hang.
constexpr double kMaxFramesPerLine = 100000;

std::string tooManyFrames(const char* verb) {
    return std::string(verb) + ": at most 100000 frames per line";
}

// Accepts the bare handler or the kind with it: a binding of kind "Door" and handler "open"
// matches both "open" and "Door.open".
bool bindsTo(const platform::Binding& b, const std::string& handler) {
    return !b.empty() && (b.handler == handler || b.kind + "." + b.handler == handler);
}

// Adds a parent before its children, which fixes the order in which tappable tries them. A
// destroyed object ends the walk for everything below it.
void controlsBoundTo(platform::Object& o, const std::string& handler,
                     std::vector<platform::Object*>& out) {
    if (o.destroyed()) return;
    if (auto* button = o.get<platform::Button>())
        if (bindsTo(button->onTap, handler)) out.push_back(&o);
    for (auto& child : o.children()) controlsBoundTo(*child, handler, out);
}
}  // namespace

// The first control bound to `handler` that is shown and on top at its visible point.
std::optional<ScenarioRunner::Tappable> ScenarioRunner::tappable(const std::string& handler,
                                                                 std::string& why) {
    std::vector<platform::Object*> controls;
    controlsBoundTo(engine_.keptRoot(), handler, controls);
    controlsBoundTo(engine_.sceneRoot(), handler, controls);
    if (controls.empty()) {
        why = "no control is bound to " + handler;
        return std::nullopt;
    }
    // Stands as the reason if no candidate reaches the hit test. Each covered candidate overwrites
    // it, so the caller hears about the last covered one.
    why = "no control bound to " + handler + " is shown on screen";
    for (platform::Object* control : controls) {
        if (!control->shownInHierarchy()) continue;
        auto point = engine_.visiblePoint(*control);
        if (!point) continue;
        platform::Object* top = engine_.hitTest(*point);
        // Only the control itself counts; a hit on one of its children would be reported as
        // covering it.
        if (top == control) return Tappable{control, *point};
        why = "the control " + control->path() + " is covered by " +
              (top ? top->path() : std::string("nothing"));
    }
    return std::nullopt;
}

ScenarioRunner::ScenarioRunner(engine::Engine& engine, std::ostream& out)
    : engine_(engine), out_(out) {
    addCoreCommands();
}

void ScenarioRunner::addCommand(const std::string& verb, Command command) {
    // Replaces an existing command with the same verb, so a later group can override a core
    // command.
    commands_[verb] = std::move(command);
}

void ScenarioRunner::runFrames(long count) {
    // Quit is tested before each frame, so the frame that asks for it is the last to run.
    for (long i = 0; i < count && !engine_.quitRequested(); i++) engine_.frame(dt_);
}

void ScenarioRunner::runFor(double seconds) {
    // Rounds up to whole frames. The small subtraction keeps float error from adding one: after
    // "dt 0.7" the stored step is slightly under 0.7, so "wait 0.7" divides to about 1.00000002,
    // which would round up to 2 frames but here gives 1.
    long count = static_cast<long>(std::ceil(seconds / dt_ - 1e-6));
    runFrames(count);
}

std::string ScenarioRunner::runLine(const std::string& rawLine) {
    // With no '#', find returns npos and substr keeps the whole line. A line that is only a
    // comment becomes empty and succeeds.
    std::string line = rawLine.substr(0, rawLine.find('#'));
    Args args = words(line);
    if (args.empty()) return "";
    if (args.size() >= 2) {
        // "print flag 3" finds "print flag" and passes on just "3". If no two-word verb matches,
        // the first word is looked up alone and the second becomes its first argument.
        auto two = commands_.find(args[0] + " " + args[1]);
        if (two != commands_.end()) return two->second(Args(args.begin() + 2, args.end()));
    }
    auto one = commands_.find(args[0]);
    if (one == commands_.end()) return "unknown command '" + args[0] + "'";
    return one->second(Args(args.begin() + 1, args.end()));
}

bool ScenarioRunner::run(std::istream& script, std::ostream& errors) {
    std::string line;
    for (int number = 1; std::getline(script, line); number++) {
        std::string problem = runLine(line);
        if (!problem.empty()) {
            // Pushes out what the script has printed so far, so that it comes before the error
            // when both streams go to the same place.
            out_.flush();
            errors << "line " << number << ": " << problem << std::endl;
            return false;
        }
        // A quit ends the script as a success, and the lines after it are neither run nor checked.
        if (engine_.quitRequested()) break;
    }
    return true;
}

void ScenarioRunner::addCoreCommands() {
    addCommand("scene", [this](const Args& a) -> std::string {
        if (a.size() != 1) return "usage: scene NAME";
        std::string error;
        return engine_.loadSceneNow(a[0], &error) ? "" : error;
    });
    addCommand("frames", [this](const Args& a) -> std::string {
        double n;
        if (a.size() != 1 || !readNumber(a[0], n) || n < 0 || n != std::floor(n))
            return "usage: frames N (a whole number)";
        // Must come before the cast below, since converting a double too large for long is
        // undefined.
        if (n > kMaxFramesPerLine) return tooManyFrames("frames");
        runFrames(static_cast<long>(n));
        return "";
    });
    addCommand("wait", [this](const Args& a) -> std::string {
        double s;
        if (a.size() != 1 || !readNumber(a[0], s) || s < 0) return "usage: wait SECONDS";
        // The limit counts frames, not seconds: at the starting step of 1/60 it allows a wait of
        // about 1666 seconds, and a shorter dt allows less.
        if (s / dt_ > kMaxFramesPerLine) return tooManyFrames("wait");
        runFor(s);
        return "";
    });
    addCommand("dt", [this](const Args& a) -> std::string {
        double s;
        // Checked as the float it becomes: 1e-50 would be a step of zero.
        if (a.size() != 1 || !readNumber(a[0], s) || !(static_cast<float>(s) > 0) || s > 1)
            return "usage: dt SECONDS (0 < SECONDS <= 1)";
        // Stays in force for the rest of the script, and also changes how many frames a later
        // "wait" runs.
        dt_ = static_cast<float>(s);
        return "";
    });
    addCommand("tap", [this](const Args& a) -> std::string {
        if (a.size() != 1) return "usage: tap HANDLER";
        std::string why;
        auto target = tappable(a[0], why);
        if (!target) return why;
        if (!engine_.tap(target->point))
            return "the control " + target->control->path() + " is covered by a full-screen ad";
        return "";
    });
    // Where a player taps the control, for a driver that sends real input (the web page's test).
    addCommand("print where", [this](const Args& a) -> std::string {
        if (a.size() != 1) return "usage: print where HANDLER";
        std::string why;
        auto target = tappable(a[0], why);
        if (!target) return why;
        out_ << "where " << a[0] << " " << target->point.x + 0.0f << " " << target->point.y + 0.0f
             << "\n";
        return "";
    });
    addCommand("print rect", [this](const Args& a) -> std::string {
        if (a.size() != 1) return "usage: print rect OBJECT";
        platform::Object* o = engine_.findObject(a[0]);
        if (!o) return "no object " + a[0];
        platform::Rect r = o->worldRect();
        out_ << "rect " << a[0] << " " << r.center.x + 0.0f << " " << r.center.y + 0.0f << " "
             << r.size.x << " " << r.size.y << "\n";
        return "";
    });
    addCommand("call", [this](const Args& a) -> std::string {
        // A wrong argument count also yields npos, so the one test below covers both mistakes.
        auto dot = a.size() == 1 ? a[0].find('.') : std::string::npos;
        if (dot == std::string::npos) return "usage: call COMPONENT.HANDLER";
        std::string kind = a[0].substr(0, dot), handler = a[0].substr(dot + 1);
        // Only the first live component of the kind is used; if its kind lacks the handler, the
        // command fails without looking further.
        for (platform::Component* c : engine_.liveComponents()) {
            if (c->kindName() != kind) continue;
            if (!c->kind()->handlers.count(handler))
                return kind + " has no handler '" + handler + "'";
            engine_.dispatch([&] { platform::callHandler(*c, handler); });
            return "";
        }
        return "no live component " + kind;
    });
    addCommand("print scene", [this](const Args&) -> std::string {
        out_ << "scene " << engine_.sceneName() << "\n";
        return "";
    });
    addCommand("print pos", [this](const Args& a) -> std::string {
        if (a.size() != 1) return "usage: print pos OBJECT";
        platform::Object* o = engine_.findObject(a[0]);
        if (!o) return "no object " + a[0];
        // Adding 0 turns a -0 into 0: both are the same place, printed one way.
        out_ << "pos " << a[0] << " " << o->localPosition().x + 0.0f << " "
             << o->localPosition().y + 0.0f << "\n";
        return "";
    });
    addCommand("print shown", [this](const Args& a) -> std::string {
        if (a.size() != 1) return "usage: print shown OBJECT";
        platform::Object* o = engine_.findObject(a[0]);
        if (!o) return "no object " + a[0];
        out_ << "shown " << a[0] << " " << (o->shownInHierarchy() ? 1 : 0) << "\n";
        return "";
    });
}
