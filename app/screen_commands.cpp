// Runner commands of the screens and the scene flow: app lifecycle, device state, taps at a
// point, drop-down picks, and what the consent store and the fade hold.
#include <cmath>
#include <iomanip>
#include <sstream>

#include "app/runner.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "game/screens/fade_manager.h"
#include "game/state/flag_manager.h"
#include "platform/widgets.h"

namespace {
using Args = ScenarioRunner::Args;

using engine::readNumber;

void addDeviceCommands(ScenarioRunner& runner) {
    // The commands capture the engine itself through this reference, not the local name, so they
    // stay valid after the function returns, for as long as the engine lives.
    engine::Engine& e = runner.engine();
    runner.addCommand("background", [&e](const Args& a) -> std::string {
        if (!a.empty()) return "usage: background";
        e.setPaused(true);
        return "";
    });
    runner.addCommand("foreground", [&e](const Args& a) -> std::string {
        if (!a.empty()) return "usage: foreground";
        e.setPaused(false);
        return "";
    });
    // The key counts as pressed in the next frame only.
    runner.addCommand("key back", [&e](const Args& a) -> std::string {
        if (!a.empty()) return "usage: key back";
        e.device().backPressed = true;
        return "";
    });
    runner.addCommand("network", [&e](const Args& a) -> std::string {
        // The size test comes first, so a[0] is read only when it exists. Anything but the exact
        // words on and off is refused, and the device state stays as it was.
        if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return "usage: network on|off";
        e.device().network = a[0] == "on";
        return "";
    });
}

void addInputCommands(ScenarioRunner& runner) {
    engine::Engine& e = runner.engine();
    runner.addCommand("click", [&e](const Args& a) -> std::string {
        float x, y;
        if (a.size() != 2 || !readNumber(a[0], x) || !readNumber(a[1], y))
            return "usage: click X Y (logical canvas units, origin at the centre, y up)";
        // A click that hits nothing fails the script, so a misplaced point is noticed at its own
        // line. Use "touch" where a miss is acceptable.
        if (e.tapLikeAFinger({x, y}) == engine::TapOutcome::Nothing)
            return "nothing to tap at " + a[0] + " " + a[1];
        return "";
    });
    // A finger may land where nothing takes it: that is no fault of the script.
    runner.addCommand("touch", [&e](const Args& a) -> std::string {
        float x, y;
        if (a.size() != 2 || !readNumber(a[0], x) || !readNumber(a[1], y))
            return "usage: touch X Y (logical canvas units, origin at the centre, y up)";
        e.tapLikeAFinger({x, y});
        return "";
    });
    runner.addCommand("choose", [&e](const Args& a) -> std::string {
        int index;
        if (a.size() != 2 || !readNumber(a[1], index)) return "usage: choose OBJECT INDEX";
        platform::Object* o = e.findObject(a[0]);
        if (!o) return "no object " + a[0];
        auto* list = o->get<platform::Dropdown>();
        if (!list) return a[0] + " has no drop-down";
        // Indexes start at 0: a list of three options takes 0 to 2. The size is cast so that both
        // sides of the comparison are signed.
        if (index < 0 || index >= static_cast<int>(list->options().size()))
            return "no option " + a[1] + " in " + a[0];
        // The pick goes through dispatch, as the session's calls for the resume record do. The
        // lambda borrows this call's locals, so it has to run before dispatch returns.
        e.dispatch([&] { list->pick(index); });
        return "";
    });
}

void addPrintCommands(ScenarioRunner& runner) {
    std::ostream& out = runner.out();
    runner.addCommand("print consent", [&out](const Args&) -> std::string {
        GdManager* consent = GdManager::Instance();
        if (!consent) return "no live GdManager";
        // Prints the first two consent flags as 0 or 1, in index order, for example "consent 1 0".
        out << "consent " << (consent->flags[0] ? 1 : 0) << " " << (consent->flags[1] ? 1 : 0)
            << "\n";
        return "";
    });
    // "fade off", or "fade" and the overlay's opacity to two places.
    runner.addCommand("print fade", [&out](const Args&) -> std::string {
        FadeManager* fade = FadeManager::Instance();
        if (!fade) return "no live FadeManager";
        // Asked first, so an overlay that is not fading prints "off" and never an opacity.
        if (!fade->fading()) {
            out << "fade off\n";
            return "";
        }
        // Formatted in a stream of its own: fixed and setprecision stay set on a stream, and on
        // the shared output they would change how later commands print their numbers, such as the
        // point of "print adclose". An opacity of 0.5 gives "fade 0.50".
        std::ostringstream text;
        text << std::fixed << std::setprecision(2) << fade->opacity();
        out << "fade " << text.str() << "\n";
        return "";
    });
}
}  // namespace

// The three groups use different verbs, so the order in which they are added does not matter.
void addScreenCommands(ScenarioRunner& runner) {
    addDeviceCommands(runner);
    addInputCommands(runner);
    addPrintCommands(runner);
}
