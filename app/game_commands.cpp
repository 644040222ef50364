// Runner commands that read and write the game's flag store.
#include <ostream>

#include "app/runner.h"
#include "engine/engine.h"
#include "engine/numbers.h"
#include "game/state/flag_manager.h"
#include "game/ui/hint_board.h"
#include "game/ui/room_remark.h"
#include "platform/hints.h"

namespace {
using engine::readNumber;

// Looks the store up afresh for each command, so no command keeps a pointer from an earlier one.
// Without a live store the command fails and the script stops there.
std::string withFlags(const std::function<std::string(FlagManager&)>& fn) {
    FlagManager* fm = FlagManager::Instance();
    if (!fm) return "no live FlagManager";
    return fn(*fm);
}
}  // namespace

void addGameCommands(ScenarioRunner& runner) {
    addSoundCommands(runner);
    addScreenCommands(runner);
    addAdsCommands(runner);
    std::ostream& out = runner.out();
    runner.addCommand("print flag", [&out](const ScenarioRunner::Args& a) {
        int n;
        // The tests run left to right: a[0] is read only when it exists, and n, which starts
        // without a value, only after readNumber has set it. The range test guards the index into
        // fm.flags.
        if (a.size() != 1 || !readNumber(a[0], n) || n < 0 || n >= FlagManager::kCount)
            return std::string("usage: print flag N (0..255)");
        return withFlags([&](FlagManager& fm) {
            out << "flag " << n << " " << (fm.flags[n] ? 1 : 0) << "\n";
            return std::string();
        });
    });
    runner.addCommand("print flags", [&out](const ScenarioRunner::Args&) {
        return withFlags([&](FlagManager& fm) {
            out << "flags ";
            // One unbroken row with flag 0 first, so the character at offset N is flag N.
            for (bool f : fm.flags) out << (f ? '1' : '0');
            out << "\n";
            return std::string();
        });
    });
    // The milestone the hint window points at: the live HintBoard's list, or the scene's own.
    runner.addCommand("print hint", [&runner, &out](const ScenarioRunner::Args& a) {
        if (!a.empty()) return std::string("usage: print hint");
        // The scene's name is the fallback; a live HintBoard replaces it with its own list. A name
        // that no list has is a failure, reported with that name.
        std::string list = runner.engine().sceneName();
        if (auto* board = platform::findComponent<HintBoard>()) list = board->hintList;
        const std::vector<platform::Milestone>* milestones = platform::hintMilestones(list);
        if (!milestones) return "no hint list " + list;
        return withFlags([&](FlagManager& fm) {
            // currentMilestone gives an index into this same list, worked out from the flags as
            // they are now.
            out << "hint " << (*milestones)[currentMilestone(*milestones, fm.flags)].name << "\n";
            return std::string();
        });
    });
    // The line the room's remark shows over the view, or "none".
    runner.addCommand("print remark", [&out](const ScenarioRunner::Args& a) {
        if (!a.empty()) return std::string("usage: print remark");
        auto* remark = platform::findComponent<RoomRemark>();
        // A scene without a RoomRemark and a remark that shows nothing both print "none"; neither
        // fails the script.
        const std::string* line = remark ? remark->showing() : nullptr;
        out << "remark " << (line ? *line : std::string("none")) << "\n";
        return std::string();
    });
    // What the live hint window shows: its first line, or the plainer one after an opening
    // again without progress.
    runner.addCommand("print hinttext", [&out](const ScenarioRunner::Args& a) {
        if (!a.empty()) return std::string("usage: print hinttext");
        auto* board = platform::findComponent<HintBoard>();
        // Unlike "print remark", this fails without its component, so a script has to open the
        // hint window first.
        if (!board) return std::string("no live HintBoard");
        out << "hinttext " << board->textNow() << "\n";
        return std::string();
    });
    runner.addCommand("set flag", [](const ScenarioRunner::Args& a) {
        int n, v;
        // The value is read as a number and must be 0 or 1: "set flag 5 2" is refused, not taken
        // as true.
        if (a.size() != 2 || !readNumber(a[0], n) || !readNumber(a[1], v) || n < 0 ||
            n >= FlagManager::kCount || (v != 0 && v != 1))
            return std::string("usage: set flag N 0|1");
        return withFlags([&](FlagManager& fm) {
            fm.flags[n] = v == 1;
            return std::string();
        });
    });
}
